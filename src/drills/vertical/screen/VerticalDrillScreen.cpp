#include "drills/vertical/screen/VerticalDrillScreen.h"

#include "common/SettingsFile.h"

#include "common/RandomSource.h"
#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "platform/Texts.h"
#include "platform/reportlist/ReportList.h"
#include "shell/DrillPanel.h"
#include "shell/ScreenPreview.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::vertical {

namespace {

// The working judged last, remembered for as long as the program runs.
std::u16string& LastJudgedWorking()
{
    static std::u16string working(1, kNoDigit);
    return working;
}

std::vector<shell::ButtonPlace> FixedButtons()
{
    std::vector<shell::ButtonPlace> buttons = {
        {VerticalDrillScreen::kSettingsId, QRect(537, 266, 71, 18),
         shell::Skin(Picture::SettingsButton, Picture::ScreenButtonMask)},
        {VerticalDrillScreen::kStartId, QRect(537, 316, 71, 18),
         shell::Skin(Picture::StartButton, Picture::ScreenButtonMask)},
        {VerticalDrillScreen::kShowAnswerId, QRect(537, 348, 71, 18),
         shell::Skin(Picture::ShowAnswerButton, Picture::ScreenButtonMask)},
        {VerticalDrillScreen::kSubmitId, QRect(378, 398, 113, 24),
         shell::Skin(Picture::SubmitButton, Picture::SubmitButtonMask)},
        {VerticalDrillScreen::kKeyUpId, QRect(421, 327, 25, 25),
         shell::Skin(Picture::VerticalKeyUp, Picture::VerticalKeyMask)},
        {VerticalDrillScreen::kKeyLeftId, QRect(395, 351, 25, 25),
         shell::Skin(Picture::VerticalKeyLeft, Picture::VerticalKeyMask)},
        {VerticalDrillScreen::kKeyDownId, QRect(421, 351, 25, 25),
         shell::Skin(Picture::VerticalKeyDown, Picture::VerticalKeyMask)},
        {VerticalDrillScreen::kKeyRightId, QRect(447, 351, 25, 25),
         shell::Skin(Picture::VerticalKeyRight, Picture::VerticalKeyMask)},
    };
    // 7 8 9 on top, 1 2 3 at the bottom, 0 under the 1.
    for (int digit = 0; digit <= 9; ++digit) {
        const QPoint place = digit == 0 ? QPoint(395, 327)
                                        : QPoint(395 + 26 * ((digit - 1) % 3), 303 - 24 * ((digit - 1) / 3));
        buttons.push_back(
            {VerticalDrillScreen::kDigitKeyIds[digit], QRect(place, QSize(25, 25)),
             shell::Skin(PictureAfter(Picture::VerticalKeyZero, 3 * digit), Picture::VerticalKeyMask)});
    }
    return buttons;
}

QRect ToQRect(const CellRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

const shell::ScreenInfo VerticalDrillScreen::kScreenInfo{.mode = shell::kModeVerticalDrill,
                                                         .screenClass = "VerticalDrillScreen",
                                                         .enterFrom = shell::Side::Left,
                                                         .inEasing = shell::kEasingA,
                                                         .leaveToward = shell::Side::Left,
                                                         .outEasing = shell::kEasingA,
                                                         .timerStoppedOnBack = 2,
                                                         .backButton = 1095,
                                                         .backButtonUnits = QRect(537, 400, 71, 18),
                                                         .backSkin = shell::kDrillBackSkin,
                                                         .background = Picture::VerticalDrillBackground,
                                                         .title = u"竖式运算"};

VerticalDrillScreen::VerticalDrillScreen(shell::ScreenHost& host)
    : ModeScreen(host, kScreenInfo), m_session(LastJudgedWorking())
{
}

VerticalDrillScreen::~VerticalDrillScreen()
{
    // A screen that never opened has nothing of its own to keep.
    if (m_settingsLoaded)
        SaveSettings();
}

QString VerticalDrillScreen::SettingsFolder()
{
    const std::optional<std::filesystem::path> folder = ConfigurationFolder();
    return folder ? QString::fromStdU16String(folder->u16string()) : QString();
}

void VerticalDrillScreen::LoadSettings()
{
    m_settings = VerticalSettings{};
    m_unreadableSettings = false;
    m_mayWriteSettings = false;
    const QString folder = SettingsFolder();
    if (folder.isEmpty())
        return; // no configuration folder: the defaults, and nothing is ever written
    const SettingsLoadStatus status =
        LoadVerticalSettings(std::filesystem::path(folder.toStdU16String()), m_settings);
    m_unreadableSettings = status == SettingsLoadStatus::Unreadable;
    m_mayWriteSettings = !m_unreadableSettings;
}

void VerticalDrillScreen::TellAboutUnreadableSettings()
{
    if (!m_unreadableSettings)
        return;
    m_unreadableSettings = false; // once per opening
    const QString file = QDir::toNativeSeparators(SettingsFolder() + QLatin1Char('/') +
                                                  QString::fromLatin1(kVerticalSettingsFileName));
    ShowMessageBox(
        this, QStringLiteral("无法读取题型设置文件 %1，这次使用默认设置。这个文件不会被改写。").arg(file),
        QStringLiteral("通告"), MessageIcon::Warning);
}

void VerticalDrillScreen::SaveSettings()
{
    if (!m_mayWriteSettings)
        return;
    const SettingsSaveStatus status =
        SaveVerticalSettings(std::filesystem::path(SettingsFolder().toStdU16String()), m_settings);
    if (status != SettingsSaveStatus::Saved && QApplication::instance() != nullptr &&
        !m_saveFailureTold) {
        // Told once: the same failure again when the screen closes would only repeat it.
        m_saveFailureTold = true;
        // Losing the pupil's settings without a word would make the next session a surprise.
        const QString file = QDir::toNativeSeparators(SettingsFolder() + QLatin1Char('/') +
                                                      QString::fromLatin1(kVerticalSettingsFileName));
        ShowMessageBox(nullptr,
                       QStringLiteral("题型设置没能保存到 %1，下次打开时将使用原来的设置。").arg(file),
                       QStringLiteral("通告"), MessageIcon::Warning);
    }
}

SkinButton* VerticalDrillScreen::Button(int id) const
{
    return m_buttons.value(id, nullptr);
}

QImage VerticalDrillScreen::RenderPreview()
{
    VerticalSettings settings;
    settings.enableAdd = settings.enableSub = settings.enableDiv = settings.enableChain = 0;
    settings.multiplicandDigits = 3;
    RandomSource random(12);
    VerticalDrillSession session;
    session.Start(GenerateVerticalExercises(settings, random));
    VerticalBoard board;
    board.Build(session.Current()->text, session.Current()->entries, &settings);
    session.SetExpected(board.Expected());
    // The first half of the working written in, right, as a pupil would have it so far.
    const std::u16string expected = board.Expected();
    const auto digits =
        std::count_if(expected.begin(), expected.end(), [](char16_t c) { return c != kNoDigit; });
    for (std::size_t i = 0, written = 0;
         i < expected.size() && 2 * written < static_cast<std::size_t>(digits); ++i) {
        if (expected[i] != kNoDigit) {
            session.StoreEntry(static_cast<int>(i), expected[i]);
            ++written;
        }
    }
    board.Build(session.Current()->text, session.Current()->entries, &settings);
    VerticalBoardPainter painter;
    QImage canvas(981, 699, QImage::Format_RGB32);
    painter.Paint(canvas, board, session.Current(), shell::DrillStatistics{95, 3, settings.exerciseCount, 1},
                  session.Percent());
    std::vector<shell::ButtonPlace> buttons = FixedButtons();
    buttons.push_back({kScreenInfo.backButton, kScreenInfo.backButtonUnits, kScreenInfo.backSkin});
    return shell::ComposeScreenPreview(canvas, buttons);
}

void VerticalDrillScreen::Initialise()
{
    const QCursor hand = LoadCursor(Cursor::PointingHand);
    SkinButton* back = AddBackButton();
    m_buttons.insert(kBackId, back);
    for (const shell::ButtonPlace& place : FixedButtons()) {
        SkinButton* button = AddSkinButton(place.id, place.units, place.skin);
        m_buttons.insert(place.id, button);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const int id = kDigitKeyIds[digit];
        connect(m_buttons.value(id), &SkinButton::clicked, this, [this, id] { OnKeypad(id); });
    }
    for (const int id : {kKeyLeftId, kKeyRightId, kKeyUpId, kKeyDownId})
        connect(m_buttons.value(id), &SkinButton::clicked, this, [this, id] { OnKeypad(id); });
    for (const int id : {kBackId, kShowAnswerId, kStartId, kSettingsId, kSubmitId})
        m_buttons.value(id)->setCursor(hand);
    connect(m_buttons.value(kShowAnswerId), &SkinButton::clicked, this, &VerticalDrillScreen::OnShowAnswer);
    connect(m_buttons.value(kStartId), &SkinButton::clicked, this, &VerticalDrillScreen::OnStartEndAgain);
    connect(m_buttons.value(kSettingsId), &SkinButton::clicked, this, &VerticalDrillScreen::OnSettings);
    connect(m_buttons.value(kSubmitId), &SkinButton::clicked, this, &VerticalDrillScreen::OnSubmit);

    m_painter.emplace();

    m_list = new ReportList(this);
    m_list->setObjectName(QString::number(kListId));
    m_list->setFont(MakeFont(QStringLiteral("黑体"), 13));
    PlaceControl(m_list, DialogUnitsToPixels(QRect(372, 100, 273, 133)));
    const int clientWidth = ToDesign(m_list->contentsRect()).width();
    const int widths[6] = {25, 40, 3 * clientWidth, 0, 0, 0};
    for (int column = 0; column < 6; ++column)
        m_list->InsertColumn(column, QString(), widths[column]);
    connect(m_list, &ReportList::SelectedRowChanged, this, &VerticalDrillScreen::OnSelectedRowChanged);
    m_list->show();

    LoadSettings();
    m_settingsLoaded = true;

    m_entryBox = new QLineEdit(this);
    m_entryBox->setObjectName(QString::number(kEntryBoxId));
    m_entryBox->setFont(m_painter->CellFont());
    m_entryBox->setMaxLength(1);
    m_entryBox->setAlignment(Qt::AlignCenter);
    // The box stands inside the white input box; a thin blue edge shows the pupil where the next
    // digit goes also while the box has no focus and so no caret.
    m_entryBox->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid rgb(0, 0, 255); border-radius: 4px; "
                       "background: white; color: rgb(0, 0, 255); padding: 0px; }"));
    m_entryBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), m_entryBox));
    QPalette colours = m_entryBox->palette();
    colours.setColor(QPalette::Text, VerticalBoardPainter::kEntryBlue);
    m_entryBox->setPalette(colours);
    PlaceControl(m_entryBox, DialogUnitsToPixels(QRect(271, 353, 20, 17)));
    connect(m_entryBox, &QLineEdit::textChanged, this, &VerticalDrillScreen::OnEntryChanged);
    HideEntryBox();

    DrawCanvas();
}

void VerticalDrillScreen::FirstAction()
{
    TellAboutUnreadableSettings();
    StartScreenTimer(kSettingsTimer, 50);
    Repaint(1);
}

void VerticalDrillScreen::OnCancel()
{
    // Nothing may open the settings or move on once the screen is on its way out.
    StopScreenTimer(kSettingsTimer);
    StopScreenTimer(kAdvanceTimer);
    StopScreenTimer(kClockTimer);
    StopScreenTimer(kFeedbackTimer);
    m_markAnimation.Stop();
}

void VerticalDrillScreen::OnConfirm()
{
    // Enter presses the default button, submit.
    OnSubmit();
}

KeyDisposal VerticalDrillScreen::PreTranslateKey(QKeyEvent& event)
{
    // A digit the screen hands to the entry box itself goes straight in.
    if (m_forwardingKey)
        return KeyDisposal::Deliver;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return ModeScreen::PreTranslateKey(event);
    switch (event.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        OnPageKey(event.key() == Qt::Key_PageDown);
        return KeyDisposal::Consumed;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_entryBox->isHidden())
            break;
        MoveEntryBox(event.key() == Qt::Key_Left    ? BoardMove::Left
                     : event.key() == Qt::Key_Right ? BoardMove::Right
                     : event.key() == Qt::Key_Up    ? BoardMove::Up
                                                    : BoardMove::Down);
        return KeyDisposal::Consumed;
    default:
        if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9 &&
            !(event.modifiers() & Qt::KeypadModifier) && CanWork()) {
            // The box takes one character: emptied first, the digit that follows replaces its
            // content instead of being refused. The emptying itself is not stored, so typing the
            // digit already there changes nothing.
            m_placingBox = true;
            m_entryBox->clear();
            m_placingBox = false;
            // Typed while the list or a button has the focus, the digit would be lost there and
            // leave the box emptied but the cell's digit stored.
            if (QApplication::focusWidget() != m_entryBox) {
                SendKeyToEntryBox(event.key(), event.text());
                FocusEntryBox();
                return KeyDisposal::Consumed;
            }
        }
        break;
    }
    return ModeScreen::PreTranslateKey(event);
}

void VerticalDrillScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton &&
        VerticalBoardLayout::InBoardArea(event->position().toPoint().x(), event->position().toPoint().y()))
        OnBoardClick(event->position().toPoint());
    ModeScreen::mousePressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void VerticalDrillScreen::Repaint(int area)
{
    DrawCanvas();
    QRegion region;
    if (area == 0 || area == 1)
        region += VerticalBoardPainter::kStatisticsArea;
    if (area == 0 || area == 2)
        region += VerticalBoardPainter::kBoardArea;
    m_lastInvalidated = region;
    for (const QRect& rect : region)
        InvalidateCanvas(rect);
}

void VerticalDrillScreen::DrawCanvas()
{
    if (!m_painter)
        return;
    const shell::DrillStatistics statistics{m_session.Elapsed(), m_session.Right(), m_settings.exerciseCount,
                                            m_session.Wrong()};
    const VerticalExercise* row = m_session.State() == DrillState::Ready ? nullptr : m_session.Current();
    m_painter->Paint(Canvas(), m_board, row, statistics, m_session.Percent(), m_markAnimation.Progress());
}

void VerticalDrillScreen::StartFeedback()
{
    if (m_markAnimation.Start())
        StartScreenTimer(kFeedbackTimer, shell::MarkAnimation::kFrameMs);
}

// ---------------------------------------------------------------------------------------------
// Rows and state

void VerticalDrillScreen::ShowRow(int row)
{
    if (row < 0 || row >= m_session.RowCount())
        return;
    const VerticalExercise& shown = m_session.Rows()[static_cast<std::size_t>(row)];
    m_list->SetCellText(row, kMarkColumn, shell::MarkText(MarkOf(shown.status)));
    m_list->SetCellText(row, kExpectedColumn, QString::fromStdU16String(shown.expected));
    m_list->SetCellText(row, kEntriesColumn, QString::fromStdU16String(shown.entries));
    m_list->SetCellText(row, kStatusColumn, shell::StatusText(shown.status));
}

void VerticalDrillScreen::ShowAllRows()
{
    for (int row = 0; row < m_session.RowCount(); ++row)
        ShowRow(row);
}

void VerticalDrillScreen::ColourMarks()
{
    m_list->SetColumnTextColor(kMarkColumn, VerticalBoardPainter::kMarkRed);
}

Picture VerticalDrillScreen::StartButtonPicture() const
{
    switch (m_session.State()) {
    case DrillState::Running:
        return Picture::EndButton;
    case DrillState::Finished:
        return Picture::AgainButton;
    case DrillState::Ready:
        break;
    }
    return Picture::StartButton;
}

void VerticalDrillScreen::ShowDrillState()
{
    const shell::ButtonSkin skin = shell::Skin(StartButtonPicture(), Picture::ScreenButtonMask);
    m_buttons.value(kStartId)->ApplyButtonSkin(skin[0], skin[1], skin[2], skin[3], skin[4]);
    m_buttons.value(kStartId)->update();
}

bool VerticalDrillScreen::CanWork() const
{
    const VerticalExercise* row = m_session.Current();
    return m_session.State() == DrillState::Running && row != nullptr && AwaitsAnswer(row->status) &&
           m_board.IsInputCell(m_board.Current());
}

void VerticalDrillScreen::HideEntryBox()
{
    m_entryBox->setReadOnly(true);
    m_entryBox->hide();
}

void VerticalDrillScreen::PlaceEntryBox()
{
    if (!CanWork()) {
        HideEntryBox();
        return;
    }
    const int index = m_board.Current();
    const char16_t entry = m_session.Current()->entries[static_cast<std::size_t>(index)];
    m_placingBox = true;
    m_entryBox->setText(entry == kNoDigit ? QString() : QString(QChar(entry)));
    m_placingBox = false;
    PlaceControl(m_entryBox,
                 ToQRect(VerticalBoardLayout::EntryBoxOf(m_board.Cells()[static_cast<std::size_t>(index)])));
    m_entryBox->setReadOnly(false);
    m_entryBox->show();
}

void VerticalDrillScreen::FocusEntryBox()
{
    m_entryBox->setFocus(Qt::OtherFocusReason);
    m_entryBox->end(false);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void VerticalDrillScreen::OnStartEndAgain()
{
    switch (m_session.State()) {
    case DrillState::Running:
        StopScreenTimer(kClockTimer);
        StopScreenTimer(kAdvanceTimer);
        HideEntryBox();
        m_session.End();
        ShowAllRows();
        ColourMarks();
        Repaint(0);
        ShowDrillState();
        break;
    case DrillState::Finished:
        m_session.Again();
        ShowAllRows();
        CommonStart();
        break;
    case DrillState::Ready:
        StartNewDrill();
        break;
    }
    FocusEntryBox();
}

void VerticalDrillScreen::StartNewDrill()
{
    StopScreenTimer(kAdvanceTimer);
    m_list->RemoveAllRows();
    if (m_seedOverride)
        Random().Seed(*m_seedOverride);
    else
        Random().SeedWithTime();
    m_session.Start(GenerateVerticalExercises(m_settings, Random()));
    const QString empty = QString::fromStdU16String(EmptyBoardString());
    for (int row = 0; row < m_session.RowCount(); ++row) {
        m_list->InsertRow(row);
        m_list->SetCellText(row, kNumberColumn, row + 1);
        m_list->SetCellText(row, kTextColumn,
                            platform::ShownExpression(m_session.Rows()[static_cast<std::size_t>(row)].text));
        m_list->SetCellText(row, kExpectedColumn, empty);
        m_list->SetCellText(row, kEntriesColumn, empty);
    }
    CommonStart();
}

void VerticalDrillScreen::CommonStart()
{
    // Row 0 must announce itself also when it is still selected from the last round, so that the
    // board and the entry box are rebuilt for the fresh row.
    m_list->ClearSelectedRow();
    m_list->SelectRow(0);
    Repaint(0);
    ShowDrillState();
    StartScreenTimer(kClockTimer, 1000);
}

void VerticalDrillScreen::OnSelectedRowChanged()
{
    const int row = m_list->SelectedRow();
    if (row < 0)
        return;
    m_session.Select(row);
    // Another row's mark is already written.
    m_markAnimation.Stop();
    StopScreenTimer(kFeedbackTimer);
    const VerticalExercise* current = m_session.Current();
    if (current == nullptr)
        return;
    m_board.Build(current->text, current->entries, &m_settings);
    m_session.SetExpected(m_board.Expected());
    ShowRow(row);
    PlaceEntryBox();
    Repaint(0);
}

void VerticalDrillScreen::OnEntryChanged()
{
    if (m_placingBox || !CanWork())
        return;
    const QString text = m_entryBox->text();
    const char16_t digit = text.isEmpty() ? kNoDigit : text.front().unicode();
    const bool reopened = m_session.StoreEntry(m_board.Current(), digit);
    ShowRow(m_session.CurrentRow());
    Repaint(reopened ? 0 : 2);
}

void VerticalDrillScreen::MoveEntryBox(BoardMove move)
{
    if (m_entryBox->isHidden())
        return;
    const std::optional<int> target = m_board.MoveTarget(move);
    if (!target || *target == m_board.Current())
        return;
    m_board.SetCurrent(*target);
    PlaceEntryBox();
    FocusEntryBox();
    Repaint(2);
}

void VerticalDrillScreen::OnKeypad(int id)
{
    if (m_entryBox->isHidden())
        return;
    switch (id) {
    case kKeyLeftId:
        MoveEntryBox(BoardMove::Left);
        return;
    case kKeyRightId:
        MoveEntryBox(BoardMove::Right);
        return;
    case kKeyUpId:
        MoveEntryBox(BoardMove::Up);
        return;
    case kKeyDownId:
        MoveEntryBox(BoardMove::Down);
        return;
    default:
        break;
    }
    int digit = 0;
    while (digit < 10 && kDigitKeyIds[digit] != id)
        ++digit;
    if (digit == 10)
        return;
    m_placingBox = true;
    m_entryBox->clear();
    m_placingBox = false;
    SendKeyToEntryBox(Qt::Key_0 + digit, QString(QChar(u'0' + digit)));
    FocusEntryBox();
}

void VerticalDrillScreen::SendKeyToEntryBox(int key, const QString& text)
{
    // The digit reaches the box as typed, so the box's own rules apply to it like to a real key.
    m_forwardingKey = true;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_entryBox, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_entryBox, &release);
    m_forwardingKey = false;
}

void VerticalDrillScreen::OnBoardClick(const QPoint& point)
{
    const VerticalExercise* row = m_session.Current();
    if (m_session.State() != DrillState::Running || row == nullptr || !AwaitsAnswer(row->status))
        return;
    const std::optional<int> cell = VerticalBoardLayout::InputCellAt(m_board, point.x(), point.y());
    if (!cell)
        return;
    m_board.SetCurrent(*cell);
    PlaceEntryBox();
    Repaint(0);
}

void VerticalDrillScreen::OnPageKey(bool down)
{
    if (const std::optional<int> row = m_session.PageRow(down))
        m_list->SelectRow(*row);
}

void VerticalDrillScreen::OnSubmit()
{
    FocusEntryBox();
    const SubmitResult result = m_session.Submit(Random());
    const int row = m_session.CurrentRow();
    switch (result.outcome) {
    case SubmitOutcome::Ignored:
        return;
    case SubmitOutcome::ShownRowRefused:
        ShowMessageBox(this, QStringLiteral("不能做看过答案的题目！"), QStringLiteral("通告"),
                       MessageIcon::Information);
        return;
    case SubmitOutcome::Right:
        PlaySound(kPraiseVoices[static_cast<std::size_t>(result.voice)]);
        HideEntryBox();
        ShowRow(row);
        ColourMarks();
        StartFeedback();
        Repaint(0);
        StartScreenTimer(kAdvanceTimer, 1000);
        break;
    case SubmitOutcome::Wrong:
        PlaySound(kEncouragementVoices[static_cast<std::size_t>(result.voice)]);
        ShowRow(row);
        ColourMarks();
        StartFeedback();
        Repaint(0);
        break;
    }
    FocusEntryBox();
}

void VerticalDrillScreen::OnShowAnswer()
{
    const ShowAnswerOutcome outcome = m_session.ShowAnswer();
    if (outcome == ShowAnswerOutcome::Ignored)
        return;
    // A solved or revealed row takes no more digits.
    HideEntryBox();
    ShowRow(m_session.CurrentRow());
    ColourMarks();
    Repaint(0);
    if (outcome == ShowAnswerOutcome::AlreadyRight)
        StartScreenTimer(kAdvanceTimer, 1000);
}

void VerticalDrillScreen::OnSettings()
{
    VerticalSettingsDialog dialog(m_settings, this);
    if (dialog.Run() == QDialog::Accepted) {
        SaveSettings();
        // New settings make a new drill, whatever the state of the last one.
        StartNewDrill();
        FocusEntryBox();
    }
}

void VerticalDrillScreen::OnScreenTimer(int number)
{
    switch (number) {
    case kSettingsTimer:
        StopScreenTimer(kSettingsTimer);
        OnSettings();
        break;
    case kAdvanceTimer:
        StopScreenTimer(kAdvanceTimer);
        AdvanceToNextOpenRow();
        break;
    case kClockTimer:
        if (!m_session.Tick())
            StopScreenTimer(kClockTimer);
        Repaint(1);
        break;
    case kFeedbackTimer:
        if (m_markAnimation.Progress() >= 1.0) {
            m_markAnimation.Stop();
            StopScreenTimer(kFeedbackTimer);
        }
        Repaint(2);
        break;
    default:
        break;
    }
}

void VerticalDrillScreen::AdvanceToNextOpenRow()
{
    if (m_session.State() != DrillState::Running)
        return;
    if (const std::optional<int> row = m_session.Advance())
        m_list->SelectRow(*row);
    else
        FinishDrill();
}

void VerticalDrillScreen::FinishDrill()
{
    StopScreenTimer(kClockTimer);
    ShowDrillState();
    HideEntryBox();
    Repaint(0);
}

} // namespace tallix::vertical
