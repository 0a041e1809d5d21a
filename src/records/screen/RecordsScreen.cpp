// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/screen/RecordsScreen.h"

#include "classroom/PgConnection.h"
#include "classroom/ServerRecords.h"
#include "classroom/ServerSchema.h"
#include "common/SettingsFile.h"
#include "platform/Cursors.h"
#include "platform/FileDialog.h"
#include "platform/MessagePanel.h"
#include "platform/SkinButton.h"
#include "platform/TeacherLoginPanel.h"
#include "records/RecordStore.h"
#include "shell/ScreenPreview.h"

#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>

using namespace tallix::platform;

namespace tallix::records {

namespace {

// 24 × 60 × 60 gives 86400 seconds, used to go back 7 and 30 days from now for the two totals.
constexpr Seconds kDay = Seconds{24} * 60 * 60;
const PanelLook kPanelLook{RecordsPainter::RecordsAccent(), QColor(0x1F, 0x3A, 0x5F),
                           QColor(0xFF, 0xF8, 0xE7)};

// The order matters: kChartButtons below takes the first two entries (back and export), so moving
// an entry changes which buttons the preview still shows.
const shell::ButtonPlace kButtons[] = {
    {RecordsScreen::kBackButton, RecordsLayout::kBackUnits, shell::kDrillBackSkin},
    {RecordsScreen::kExportButton, RecordsLayout::kExportUnits,
     shell::Skin(Picture::ExportButton, Picture::ScreenButtonMask)},
    {RecordsScreen::kReplayMixedButton, RecordsLayout::kReplayMixedUnits,
     shell::Skin(Picture::ReplayButton, Picture::ScreenButtonMask)},
    {RecordsScreen::kReplayVerticalButton, RecordsLayout::kReplayVerticalUnits,
     shell::Skin(Picture::ReplayButton, Picture::ScreenButtonMask)},
};
// The buttons a still of the chart shows.
const shell::ButtonPlace kChartButtons[] = {kButtons[0], kButtons[1]};

// Only Mode::Vertical leads to the vertical drill's screen; every other mode opens the mixed
// drill's screen.
shell::Mode DrillScreenMode(Mode drill)
{
    return drill == Mode::Vertical ? shell::Mode::VerticalDrill : shell::Mode::MixedDrill;
}

// Turns a failed save into the reason shown to the user; WriteFailed and Saved both fall through
// to the general write message, and the caller only asks when the status is not Saved.
QString SaveFailure(SettingsSaveStatus status)
{
    switch (status) {
    case SettingsSaveStatus::FolderFailed:
        return QStringLiteral("这个文件夹建不起来。");
    case SettingsSaveStatus::ReadOnly:
        return QStringLiteral("那里的文件是只读的。");
    case SettingsSaveStatus::ReplaceFailed:
        return QStringLiteral("文件放不到那里。");
    case SettingsSaveStatus::WriteFailed:
    case SettingsSaveStatus::Saved:
        break;
    }
    return QStringLiteral("文件写不进去（磁盘满了，或者没有权限）。");
}

// Overwrites a secret before its memory is given back.
void Wipe(std::string& secret)
{
    // The characters are zeroed in place first, so the bytes are overwritten before clear() sets
    // the length to zero.
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

void Wipe(QString& secret)
{
    // Same as the std::string overload, but the QString is filled with spaces rather than zeros
    // before it is cleared.
    secret.fill(QLatin1Char(' '));
    secret.clear();
}

// Unreachable and TimedOut share one message; Stopped and Failed fall through to the general
// message after the switch.
QString ClassFailure(classroom::ServerError::Kind kind)
{
    using Kind = classroom::ServerError::Kind;
    switch (kind) {
    case Kind::Unreachable:
    case Kind::TimedOut:
        return QStringLiteral("连不上学校的服务器，现在看不了班级成绩。\n请检查网络，过一会儿再试。");
    case Kind::CredentialsRefused:
        return QStringLiteral("服务器没有接受这个用户名和密码。\n请检查老师的用户名和密码再试。");
    case Kind::SchemaTooNew:
        return QStringLiteral("学校服务器上的成绩是更新版本的程序写的。\n请先更新这台电脑上的程序。");
    case Kind::SchemaMissing:
        return QStringLiteral("学校服务器还没有准备好成绩表（需要管理员运行 tallix-tool server init）。");
    case Kind::Refused:
        return QStringLiteral("这个用户不能读取班级成绩。");
    case Kind::Stopped:
    case Kind::Failed:
        break;
    }
    return QStringLiteral("读取班级成绩时出了错，请过一会儿再试。");
}

std::string MissedText(const classroom::MissCount& miss)
{
    // A miss with text "2 + 3 = ?" and times 3 gives "2 + 3 = ? ×3".
    return miss.text + " ×" + std::to_string(miss.times);
}

ClassRowTexts DescribePupil(const classroom::PupilSummary& pupil)
{
    ClassRowTexts row;
    row.pupil = pupil.pupil;
    row.sets = std::to_string(pupil.sets);
    row.exercises = std::to_string(pupil.exercises);
    // The percentage is rounded to the nearest whole number, so 86.25 becomes "86%"; with zero
    // exercises there is nothing to divide, and "—" is shown instead.
    row.right = pupil.exercises ? std::to_string(std::lround(pupil.rightPercent)) + "%" : "—";
    row.time = PractisedTime(pupil.secondsPractised);
    for (const classroom::MissCount& miss : pupil.mostMissed) {
        // Entries are joined by a full-width semicolon with none before the first, while
        // missedLines keeps each entry separately in the same order.
        row.missed += (row.missed.empty() ? "" : "；") + MissedText(miss);
        row.missedLines.push_back(MissedText(miss));
    }
    return row;
}

} // namespace

// What the class's thread hands back to the window's.
struct RecordsScreen::ClassFetch
{
    // Filled by ReadClass; left empty when the read failed.
    std::vector<classroom::PupilSummary> report;
    // Pushed in report order, so charts[i] belongs to report[i]; ChooseClassPupil relies on this
    // pairing.
    std::vector<std::vector<ChartPoint>> charts; // per pupil of the report
    // Set only when a ServerError was caught; report and charts are then both empty.
    std::optional<classroom::ServerError::Kind> failure;
};

namespace {

// Runs on the class's thread: the report and each pupil's drill sets, in one connection as the
// teacher. The password goes to libpq as a connection parameter and is wiped once connected.
void ReadClass(const shell::ClassServer& server, classroom::ConnectOptions& options,
               RecordsScreen::ClassFetch& fetch)
{
    try {
        // Opening the connection is where the password is used, so it can be wiped on the next
        // line.
        classroom::PgConnection connection(options);
        Wipe(*options.password);
        // The schema is checked before anything is read, so a server with the wrong tables fails
        // here rather than in the report.
        classroom::RequireCurrentSchema(connection);
        classroom::ClassFilter filter;
        // An empty className in the configuration leaves the filter open to every class the
        // teacher may read.
        if (!server.className.empty())
            filter.className = server.className;
        fetch.report = classroom::ClassReport(connection, filter);
        // Every pupil's sets are read over the same connection, one query per pupil, so a long
        // class makes the fetch take longer.
        for (const classroom::PupilSummary& pupil : fetch.report)
            fetch.charts.push_back(
                classroom::PupilDrillSets(connection, pupil.className, pupil.pupil, kChartSets));
    } catch (const classroom::ServerError& error) {
        // Results gathered before the error are dropped, so the window never shows a report
        // without its charts or half a class.
        fetch.failure = error.GetKind();
        fetch.report.clear();
        fetch.charts.clear();
    }
    // Also reached when the connection itself threw before the first Wipe, so the password is
    // wiped on every path out.
    if (options.password)
        Wipe(*options.password);
}

} // namespace

// The screen slides in from the right and leaves toward the right, with the same easing both ways.
const shell::ScreenInfo RecordsScreen::kScreenInfo{.mode = shell::Mode::Records,
                                                   .enterFrom = shell::Side::Right,
                                                   .inEasing = shell::kEasingA,
                                                   .leaveToward = shell::Side::Right,
                                                   .outEasing = shell::kEasingA,
                                                   .backStops = shell::BackStop::Nothing,
                                                   .backButton = kBackButton,
                                                   .backButtonUnits = RecordsLayout::kBackUnits,
                                                   .backSkin = shell::kDrillBackSkin,
                                                   .background = Picture::RecordsBackground,
                                                   .title = u"成绩记录"};

RecordsScreen::RecordsScreen(shell::ScreenHost& host) : ModeScreen(host, kScreenInfo) {}

RecordsScreen::~RecordsScreen()
{
    // The thread's lambda holds this, so the destructor interrupts any read in progress and waits
    // for the thread before the screen's members go away.
    EndClassFetch(true);
}

void RecordsScreen::EndClassFetch(bool stop)
{
    // No thread was started, or it was already joined: nothing to stop.
    if (!m_classThread.joinable())
        return;
    // Trigger asks the connection to give up; ClassArrived passes false because by then the thread
    // has already handed back its answer.
    if (stop && m_classStop)
        m_classStop->Trigger();
    // join blocks until the thread returns, so the interrupter is released only once nothing can
    // use it any more.
    m_classThread.join();
    // The thread reached the interrupter through a raw pointer in its options, so it is freed only
    // after the join.
    m_classStop.reset();
}

QImage RecordsScreen::RenderPreview()
{
    // A week of a pupil's mixed drill: two or three sets a day, getting better.
    static const double kPercents[] = {60, 65, 70, 65, 75, 80, 75, 85, 80, 90, 85, 95};
    // Twelve points at day = 8 + i / 2 give two points a day over six days, the day padded to two
    // digits.
    std::vector<ChartPoint> points;
    for (int i = 0; i < 12; ++i) {
        const int day = 8 + i / 2;
        points.push_back(
            {0, "2026-12-" + std::string(day < 10 ? "0" : "") + std::to_string(day), kPercents[i]});
    }
    RecordsPage page;
    page.pupil = "小明";
    page.mode = Mode::Mixed;
    page.chart = MakeProgressChart(Mode::Mixed, points);
    // totals[0] holds the last 7 days and totals[1] the last 30, matching the order Load fills
    // them in.
    page.totals[0] = DescribeTotals({8, 160, 138, 86.25, 2460});
    page.totals[1] = DescribeTotals({12, 240, 199, 82.9, 3720});
    page.sets = {{"12月13日 17:42", "四则混合运算 · 两步 · 两位数 · 整数 · 加减乘除", "19/20", "4分12秒"},
                 {"12月13日 17:30", "竖式运算 · 乘法 2×2位 · 除法 3÷1位", "9/10", "6分40秒"},
                 {"12月12日 18:05", "巧算24点 · 120 分", "8/10", "5分02秒"},
                 {"12月12日 17:51", "四则混合运算 · 错题再练", "5/6", "1分55秒"},
                 {"12月11日 16:20", "乘法接龙 · 全部通关", "第 9 关", "7分31秒"}};
    RecordsPainter painter;
    // The canvas has the layout's design size; Paint draws every pixel of it.
    QImage canvas(RecordsLayout::kCanvasSize, QImage::Format_RGB32);
    painter.Paint(canvas, page);
    // Only the back and export buttons are laid over the still, since the replay buttons belong to
    // the mistakes book.
    return shell::ComposeScreenPreview(canvas, kChartButtons);
}

void RecordsScreen::Initialise()
{
    // Without mouse tracking, Qt sends mouseMoveEvent only while a button is held, and the hand
    // cursor over the tabs would not follow the pointer.
    setMouseTracking(true);
    const QCursor hand = LoadCursor(Cursor::PointingHand);
    // Each button is kept in m_buttons by its id; the connects below and ShowButtons look them up
    // there.
    for (const shell::ButtonPlace& place : kButtons) {
        SkinButton* button = AddSkinButton(place.id, place.units, place.skin);
        button->setCursor(hand);
        m_buttons.insert(place.id, button);
    }
    connect(m_buttons.value(kBackButton), &SkinButton::clicked, this, &ModeScreen::BackToMenu);
    connect(m_buttons.value(kExportButton), &SkinButton::clicked, this, &RecordsScreen::ExportCommand);
    connect(m_buttons.value(kReplayMixedButton), &SkinButton::clicked, this,
            [this] { ReplayCommand(Mode::Mixed); });
    connect(m_buttons.value(kReplayVerticalButton), &SkinButton::clicked, this,
            [this] { ReplayCommand(Mode::Vertical); });

    // The class button exists only when a class server is configured; ClassArrived checks it for
    // null for this reason.
    if (Host().ClassServerConfig()) {
        m_classButton = new QPushButton(QStringLiteral("班级"), this);
        m_classButton->setStyleSheet(PanelButtonStyle(RecordsPainter::RecordsAccent()));
        m_classButton->setCursor(hand);
        m_classButton->setFocusPolicy(Qt::NoFocus);
        PlaceControl(m_classButton, shell::DialogUnitsToPixels(RecordsLayout::kClassUnits));
        // As large as the export button its skin makes, on its line, a quarter of it apart.
        const QRect exportPlace = m_buttons.value(kExportButton)->geometry();
        // Moving left by five quarters of the export button's width leaves a gap of a quarter: for
        // a width of 80 pixels the button moves 100 pixels left, 20 pixels clear of export.
        m_classButton->setGeometry(exportPlace.translated(-exportPlace.width() * 5 / 4, 0));
        m_classButton->show();
        connect(m_classButton, &QPushButton::clicked, this, &RecordsScreen::ClassCommand);
    }

    // The painter must exist before the first Redraw, which returns early while m_painter is still
    // null.
    m_painter = std::make_unique<RecordsPainter>();
    m_page.view = RecordsView::Chart;
    m_page.mode = Mode::Mixed;
    Load();
    Redraw();
}

PanelLook RecordsScreen::PanelStyle() const
{
    return kPanelLook;
}

void RecordsScreen::ShowMode(Mode mode)
{
    // Choosing a mode tab also leaves the class view, since only Chart and Book are loaded from
    // the local records.
    m_page.view = RecordsView::Chart;
    m_page.mode = mode;
    Load();
    Redraw();
}

void RecordsScreen::ShowBook()
{
    // The mode is kept, so the chart of the last mode comes back when the book is left by the
    // arrow keys.
    m_page.view = RecordsView::Book;
    Load();
    Redraw();
}

// Reads only what the current view draws, always for the chosen pupil, and then updates the replay
// buttons to match.
void RecordsScreen::Load()
{
    RecordStore& store = Records();
    const std::string pupil = store.ChosenPupil();
    m_page.pupil = pupil;
    m_page.recording = store.IsRecording();
    m_page.deliveryNote = Host().Delivery().ShowNote();
    if (m_page.view == RecordsView::Chart) {
        const Seconds now = SecondsNow();
        m_page.chart = MakeProgressChart(m_page.mode, store.Chart(pupil, m_page.mode, 0));
        // Both totals end at the same now, so the 7-day and 30-day figures are counted from one
        // instant.
        m_page.totals[0] = DescribeTotals(store.TotalsSince(pupil, now - 7 * kDay));
        m_page.totals[1] = DescribeTotals(store.TotalsSince(pupil, now - 30 * kDay));
        m_page.sets.clear();
        for (const SetRow& row : store.LatestSets(pupil, RecordsLayout::kListRows))
            m_page.sets.push_back(DescribeSet(row));
    } else {
        const Mode drills[] = {Mode::Mixed, Mode::Vertical};
        for (std::size_t half = 0; half < 2; ++half) {
            const std::vector<Mistake> open = store.OpenMistakes(pupil, drills[half]);
            BookHalf& book = m_page.book[half];
            // count keeps the number of every open mistake, while entries stop at kBookRows; the
            // replay buttons go by count.
            book.count = static_cast<int>(open.size());
            book.entries.clear();
            for (const Mistake& mistake : open) {
                if (book.entries.size() >= static_cast<std::size_t>(RecordsLayout::kBookRows))
                    break;
                book.entries.push_back(DescribeMistake(mistake));
            }
        }
    }
    // Called after every load so the replay buttons follow the counts just read.
    ShowButtons();
}

void RecordsScreen::ShowButtons()
{
    const bool book = m_page.view == RecordsView::Book;
    // Half 0 is the mixed drill and half 1 the vertical one; a replay button shows only in the
    // book view when its half has an open mistake.
    m_buttons.value(kReplayMixedButton)->setVisible(book && m_page.book[0].count > 0);
    m_buttons.value(kReplayVerticalButton)->setVisible(book && m_page.book[1].count > 0);
}

void RecordsScreen::Redraw()
{
    if (!m_painter)
        return;
    // The whole page is painted again each time, then the widget is asked to show the new canvas.
    m_painter->Paint(Canvas(), m_page);
    RepaintCanvas();
}

void RecordsScreen::Tell(const QString& text, bool warning)
{
    ShowMessagePanel(this, PanelArea(), kPanelLook, text, QString::fromUtf16(kScreenInfo.title),
                     warning ? MessageIcon::Warning : MessageIcon::Information);
}

void RecordsScreen::ExportCommand()
{
    const QString pupil = QString::fromStdString(m_page.pupil);
    // The suggested name joins the pupil's name with today's date in ISO form, placed in the
    // documents folder.
    const QString suggested = DocumentsPath(
        QStringLiteral("成绩记录-%1-%2.csv").arg(pupil, QDate::currentDate().toString(Qt::ISODate)));
    const QString path = AskSaveFilePath(this, QStringLiteral("导出成绩表格"), suggested,
                                         QStringLiteral("CSV 表格 (*.csv)"), QStringLiteral(".csv"));
    // An empty path means the dialog was cancelled; nothing is read or written.
    if (path.isEmpty())
        return;
    const std::string csv = Records().ExportCsv(m_page.pupil);
    // An empty CSV is taken as a failure to read the records, since even a table without rows
    // would not be empty.
    if (csv.empty()) {
        Tell(QStringLiteral("成绩记录读不出来，没有导出表格。"), true);
        ShowRecordMessages();
        return;
    }
    // encodeName gives the path in the local file-system encoding, so names with Chinese
    // characters reach std::filesystem intact.
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(csv.data());
    const SettingsSaveStatus status =
        WriteSettingsFile(file, std::span<const std::uint8_t>(bytes, csv.size()));
    if (status == SettingsSaveStatus::Saved)
        Tell(QStringLiteral("成绩表格已经保存在：\n%1").arg(path), false);
    else
        Tell(QStringLiteral("没能保存成绩表格：%1\n%2\n那里原来的文件没有改动。")
                 .arg(SaveFailure(status), path),
             true);
}

void RecordsScreen::ReplayCommand(Mode drill)
{
    // The set is read again from the records rather than taken from the page, so what is replayed
    // is what is open right now.
    std::vector<Mistake> set = Records().ReplaySet(m_page.pupil, drill);
    if (set.empty()) {
        // The book changed since it was shown (another copy of the program): show it as it is.
        Load();
        Redraw();
        return;
    }
    Host().OpenReplay(DrillScreenMode(drill), std::move(set));
}

void RecordsScreen::ClassCommand()
{
    const std::optional<shell::ClassServer> server = Host().ClassServerConfig();
    // Only one class read at a time: a thread that is running, or has finished but is not yet
    // joined, blocks a second one.
    if (!server || m_classThread.joinable())
        return;
    std::optional<TeacherLogin> login =
        AskTeacherLogin(this, PanelArea(), kPanelLook, QString::fromLatin1(kTeacherRole));
    if (!login)
        return;
    classroom::ConnectOptions options;
    options.conninfo = server->connection;
    options.user = login->role.toStdString();
    options.password = login->password.toStdString();
    Wipe(login->password);
    // A two-second connect timeout keeps an unreachable server from leaving the button disabled
    // for long.
    options.connectTimeout = std::chrono::seconds(2);
    // Each read gets its own interrupter, owned by the screen; the thread reaches it only through
    // the pointer in options.
    m_classStop = std::make_unique<classroom::Interrupter>();
    options.interrupter = m_classStop.get();

    // readingClass and the disabled button stay until ClassArrived clears them, whatever the
    // outcome.
    m_page.readingClass = true;
    m_classButton->setEnabled(false);
    Redraw();
    // The window goes on while the server is asked; the answer comes back through the event loop,
    // and a screen closed before it stops the thread and joins it, dropping the queued answer.
    m_classThread = std::thread([this, server = *server, options]() mutable {
        // A shared pointer keeps the fetch alive in the queued call after the thread's own lambda
        // has returned.
        auto fetch = std::make_shared<ClassFetch>();
        ReadClass(server, options, *fetch);
        QMetaObject::invokeMethod(
            this, [this, fetch] { ClassArrived(*fetch); }, Qt::QueuedConnection);
    });
    // The copy captured by the thread is separate, so the window thread's own copy of the password
    // is wiped here.
    Wipe(*options.password);
}

void RecordsScreen::ClassArrived(const ClassFetch& fetch)
{
    // The thread posts its answer as its last act, so the join here waits at most for it to
    // return.
    EndClassFetch(false);
    m_page.readingClass = false;
    if (m_classButton)
        m_classButton->setEnabled(true);
    // On failure the view stays as it was; the redraw removes the reading note before the message
    // is shown.
    if (fetch.failure) {
        Redraw();
        Tell(ClassFailure(*fetch.failure), true);
        return;
    }
    const std::optional<shell::ClassServer> server = Host().ClassServerConfig();
    m_page.view = RecordsView::Class;
    // The table is rebuilt from nothing, so chosen and first start again at 0.
    m_page.classTable = {};
    // The class name is read from the configuration at arrival; with no server configured it is
    // left empty.
    m_page.classTable.className = server ? server->className : std::string();
    for (const classroom::PupilSummary& pupil : fetch.report)
        m_page.classTable.rows.push_back(DescribePupil(pupil));
    m_classCharts = fetch.charts;
    // The class view is not the book, so this hides both replay buttons.
    ShowButtons();
    // Choosing row 0 also builds that pupil's chart and redraws the page.
    ChooseClassPupil(0);
}

void RecordsScreen::ChooseClassPupil(int row)
{
    if (m_page.view != RecordsView::Class)
        return;
    ClassTable& table = m_page.classTable;
    const int count = static_cast<int>(table.rows.size());
    // With 5 rows, row 7 becomes 4 and row -1 becomes 0; an empty table gives 0.
    table.chosen = std::clamp(row, 0, std::max(0, count - 1));
    // Scrolls just enough to keep the chosen row on screen: if kClassRows were 10, with first at 0
    // and chosen at 12, first becomes 3.
    if (table.chosen < table.first)
        table.first = table.chosen;
    else if (table.chosen >= table.first + RecordsLayout::kClassRows)
        table.first = table.chosen - RecordsLayout::kClassRows + 1;
    const auto chosen = static_cast<std::size_t>(table.chosen);
    // The class chart is always built as a mixed-drill chart; a row with no chart gets an empty
    // one.
    m_page.chart = MakeProgressChart(Mode::Mixed, chosen < m_classCharts.size() ? m_classCharts[chosen]
                                                                                : std::vector<ChartPoint>{});
    Redraw();
}

void RecordsScreen::ShowTab(int tab)
{
    // The mode tabs come before the book tab, so indices below kBookTab map through kTabModes; a
    // negative index, where no tab was hit, does nothing.
    if (tab == RecordsLayout::kBookTab)
        ShowBook();
    else if (tab >= 0 && tab < RecordsLayout::kBookTab)
        ShowMode(RecordsLayout::kTabModes[static_cast<std::size_t>(tab)]);
}

shell::KeyDisposal RecordsScreen::PreTranslateKey(QKeyEvent& event)
{
    // Shift does not count here; Ctrl, Alt or Meta pass the key on untouched.
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && m_page.view == RecordsView::Class &&
        (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down)) {
        // Down moves one row on and Up one row back; ChooseClassPupil clamps at both ends.
        ChooseClassPupil(m_page.classTable.chosen + (event.key() == Qt::Key_Down ? 1 : -1));
        return shell::KeyDisposal::Consumed;
    }
    if (plain && (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right)) {
        // In the class view the current tab is taken from the mode last shown.
        const int current =
            m_page.view == RecordsView::Book ? RecordsLayout::kBookTab : RecordsLayout::TabOf(m_page.mode);
        // Adding kTabCount - 1 and taking the remainder steps back one tab without going negative:
        // with four tabs, Left from tab 0 gives (0 + 3) % 4 = 3.
        const int step = event.key() == Qt::Key_Right ? 1 : RecordsLayout::kTabCount - 1;
        ShowTab((current + step) % RecordsLayout::kTabCount);
        return shell::KeyDisposal::Consumed;
    }
    return ModeScreen::PreTranslateKey(event);
}

void RecordsScreen::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // ClassRowAt counts from the top visible row, so first is added before the row is chosen.
    const int row = m_page.view == RecordsView::Class ? m_layout.ClassRowAt(point) : -1;
    // A click under the last pupil falls through to the tab test, as does every click outside the
    // class view.
    if (row >= 0 && m_page.classTable.first + row < static_cast<int>(m_page.classTable.rows.size()))
        ChooseClassPupil(m_page.classTable.first + row);
    else
        ShowTab(m_layout.TabAt(point));
}

void RecordsScreen::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (m_page.view != RecordsView::Class || event->angleDelta().y() == 0)
        return;
    ClassTable& table = m_page.classTable;
    // most is the largest first row that still fills the table; with fewer rows than kClassRows it
    // is 0.
    const int most = std::max(0, static_cast<int>(table.rows.size()) - RecordsLayout::kClassRows);
    // A wheel turned toward the user (negative y) scrolls one row down; only first changes, the
    // chosen pupil stays.
    table.first = std::clamp(table.first + (event->angleDelta().y() < 0 ? 1 : -1), 0, most);
    Redraw();
}

void RecordsScreen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // m_handCursor remembers the last state, so the cursor is set only when the pointer crosses a
    // tab's edge.
    const bool hand = m_layout.TabAt(event->position().toPoint()) >= 0;
    if (hand == m_handCursor)
        return;
    m_handCursor = hand;
    if (hand)
        setCursor(LoadCursor(Cursor::PointingHand));
    else
        unsetCursor();
}

} // namespace tallix::records
