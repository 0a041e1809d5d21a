// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// RecordsScreen (成绩记录): the chosen pupil's learning records. A tab per mode shows that mode's
// progress chart with the totals of the last 7 and 30 days and the latest sets; the 错题本 tab
// shows the open entries of both drills' mistakes books, each with a button that opens its drill
// on a set of up to twenty of them. The export button writes the pupil's records as a CSV file.
// Everything is read from the records when the screen opens or a tab is chosen. When the system's
// records.conf names a school server, 班级 asks for the teacher role's password and shows the class
// as the server has it: the table of `tallix-tool class` and the chosen pupil's chart. The class is
// read on a thread of its own; the password is dropped as soon as the server has taken it.

#include "records/screen/RecordsLayout.h"
#include "records/screen/RecordsPainter.h"
#include "shell/ModeScreen.h"

#include <QMap>
#include <QString>

#include <memory>
#include <thread>

class QPushButton;

namespace tallix::classroom {
class Interrupter;
}

namespace tallix::records {

class RecordsScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    static constexpr int kBackButton = 1301;
    static constexpr int kExportButton = 1302;
    static constexpr int kReplayMixedButton = 1303;
    static constexpr int kReplayVerticalButton = 1304;
    // The role the class button offers first.
    static constexpr const char* kTeacherRole = "tallix_teacher";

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
    // The class button: the teacher's name and password, then the class read from the server.
    void ClassCommand();
    // Shows the chart of the class table's row `row` (clamped), scrolling the table to it.
    void ChooseClassPupil(int row);
    // What the class's thread reads from the server.
    struct ClassFetch;

    // Left and right move between the tabs, round from the last to the first.
    shell::KeyDisposal PreTranslateKey(QKeyEvent& event) override;

    // ---- state for tests ----
    const RecordsPage& Page() const { return m_page; }
    const RecordsLayout& Layout() const { return m_layout; }
    platform::SkinButton* Button(int id) const { return m_buttons.value(id, nullptr); }
    // Null when no school server is configured.
    QPushButton* ClassButton() const { return m_classButton; }

protected:
    void Initialise() override;
    void CanvasRescaled() override { Redraw(); }
    platform::PanelLook PanelStyle() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Reads what the current view shows from the records.
    void Load();
    void Redraw();
    void ShowButtons();
    void Tell(const QString& text, bool warning);
    void ShowTab(int tab);
    void ClassArrived(const ClassFetch& fetch);
    // Waits for the class's thread, cutting its waits short first when `stop`.
    void EndClassFetch(bool stop);

    RecordsLayout m_layout;
    std::unique_ptr<RecordsPainter> m_painter;
    RecordsPage m_page;
    QMap<int, platform::SkinButton*> m_buttons;
    bool m_handCursor = false;
    QPushButton* m_classButton = nullptr;
    std::thread m_classThread;
    std::unique_ptr<classroom::Interrupter> m_classStop;
    std::vector<std::vector<ChartPoint>> m_classCharts; // per row of the class table
};

} // namespace tallix::records
