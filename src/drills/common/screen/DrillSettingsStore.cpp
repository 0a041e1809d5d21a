// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/screen/DrillSettingsStore.h"

#include "platform/MessageBox.h"
#include "platform/ProgramEnding.h"

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

using namespace tallix::platform;

namespace tallix::drills {

QString DrillSettingsStore::FileText(const char* name) const
{
    return QDir::toNativeSeparators(QString::fromStdU16String((*m_folder / name).u16string()));
}

void DrillSettingsStore::Load()
{
    m_loaded = true;
    m_folder = ConfigurationFolder();
    m_saveFileName = nullptr;
    m_unreadable = false;
    Reset();
    if (!m_folder)
        return; // no configuration folder: the defaults, and nothing is ever written
    if (Read(*m_folder, m_files.fileName) != SettingsLoadStatus::Unreadable) {
        m_saveFileName = m_files.fileName;
        return;
    }
    // The pupil's file is there but cannot be read: it is never written over. The spare file
    // exists only if the pupil agreed to it earlier.
    m_unreadable = true;
    if (m_files.spareFileName == nullptr) {
        Reset();
        return;
    }
    const SettingsLoadStatus spare = Read(*m_folder, m_files.spareFileName);
    if (spare == SettingsLoadStatus::Loaded || spare == SettingsLoadStatus::Repaired)
        m_saveFileName = m_files.spareFileName;
    else
        Reset();
}

void DrillSettingsStore::TellIfUnreadable(QWidget* screen)
{
    if (!m_unreadable || m_unreadableTold)
        return;
    m_unreadableTold = true;
    const QString used = m_saveFileName != nullptr
                             ? QStringLiteral("%1 中保存的设置").arg(FileText(m_saveFileName))
                             : QStringLiteral("默认设置");
    ShowMessageBox(screen,
                   QStringLiteral("无法读取题型设置文件 %1，这次使用%2。这个文件不会被改写。")
                       .arg(FileText(m_files.fileName), used),
                   QStringLiteral("通告"), MessageIcon::Warning);
}

bool DrillSettingsStore::AgreeToSpareFile(QWidget* screen, bool mayAsk)
{
    // Asked once, and only when there is something of the pupil's to keep. While the program is
    // ending the box would answer No by itself; that is no answer of the pupil's.
    if (m_files.spareFileName == nullptr || m_spareRefused || !mayAsk || IsProgramEnding() || IsDefault() ||
        QApplication::instance() == nullptr)
        return false;
    const QString question =
        QStringLiteral(
            "无法读取题型设置文件 %1，为了不破坏它，设置不会写进这个文件。\n要把设置另存到 %2 吗？")
            .arg(FileText(m_files.fileName), FileText(m_files.spareFileName));
    if (ShowMessageBox(screen != nullptr && screen->isVisible() ? screen : nullptr, question,
                       QStringLiteral("保存设置"), MessageIcon::Question,
                       MessageButtons::YesNo) != MessageResult::Yes) {
        if (!IsProgramEnding())
            m_spareRefused = true;
        return false;
    }
    m_saveFileName = m_files.spareFileName;
    return true;
}

void DrillSettingsStore::Save(QWidget* screen, bool mayAsk)
{
    if (!m_folder)
        return;
    if (m_saveFileName == nullptr && !AgreeToSpareFile(screen, mayAsk))
        return;
    const SettingsSaveStatus status = Write(*m_folder, m_saveFileName);
    if (status != SettingsSaveStatus::Saved)
        TellSaveFailure(status);
}

void DrillSettingsStore::TellSaveFailure(SettingsSaveStatus status)
{
    // Told once: the same failure again when the screen closes would only repeat it.
    if (m_saveFailureTold || QApplication::instance() == nullptr)
        return;
    m_saveFailureTold = true;
    // Losing the pupil's settings without a word would make the next session a surprise.
    const QString file = FileText(m_saveFileName);
    const QString text =
        status == SettingsSaveStatus::ReadOnly
            ? QStringLiteral("题型设置文件 %1 是只读的，设置没有保存。").arg(file)
            : QStringLiteral("题型设置没能保存到 %1，下次打开时将使用原来的设置。").arg(file);
    ShowMessageBox(nullptr, text, QStringLiteral("通告"), MessageIcon::Warning);
}

} // namespace tallix::drills
