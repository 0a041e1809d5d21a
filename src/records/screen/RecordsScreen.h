// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// RecordsScreen (成绩记录): the chosen pupil's learning records. A tab per mode shows that mode's
// progress chart with the totals of the last 7 and 30 days and the latest sets; the 错题本 tab
// shows the open entries of both drills' mistakes books, each with a button that opens its drill
// on a set of up to twenty of them. The export button writes the pupil's records as a CSV file.
// Everything is read from the records when the screen opens or a tab is chosen.

#include "records/screen/RecordsLayout.h"
#include "records/screen/RecordsPainter.h"
#include "shell/ModeScreen.h"

#include <QMap>
#include <QString>

#include <memory>

namespace tallix::records {

class RecordsScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    static constexpr int kBackButton = 1301;
    static constexpr int kExportButton = 1302;
    static constexpr int kReplayMixedButton = 1303;
    static constexpr int kReplayVerticalButton = 1304;

    explicit RecordsScreen(shell::ScreenHost& host);
    ~RecordsScreen() override;

    static const shell::ScreenInfo kScreenInfo;
    // The screen with a week of a pupil's mixed drill sets, for the menu's preview.
    static QImage RenderPreview();

    // A mode's chart, totals and latest sets; the mistakes book.
    void ShowMode(Mode mode);
    void ShowBook();
    // The export button: the file dialog, then the CSV written whole or not at all.
    void ExportCommand();
    // A book's button: the drill opens on a set of the oldest entries.
    void ReplayCommand(Mode drill);

    // Left and right move between the tabs, round from the last to the first.
    shell::KeyDisposal PreTranslateKey(QKeyEvent& event) override;

    // ---- state for tests ----
    const RecordsPage& Page() const { return m_page; }
    const RecordsLayout& Layout() const { return m_layout; }
    platform::SkinButton* Button(int id) const { return m_buttons.value(id, nullptr); }

protected:
    void Initialise() override;
    void CanvasRescaled() override { Redraw(); }
    platform::PanelLook PanelStyle() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Reads what the current view shows from the records.
    void Load();
    void Redraw();
    void ShowButtons();
    void Tell(const QString& text, bool warning);
    void ShowTab(int tab);

    RecordsLayout m_layout;
    std::unique_ptr<RecordsPainter> m_painter;
    RecordsPage m_page;
    QMap<int, platform::SkinButton*> m_buttons;
    bool m_handCursor = false;
};

} // namespace tallix::records
