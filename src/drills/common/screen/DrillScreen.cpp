#include "drills/common/screen/DrillScreen.h"

#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "platform/reportlist/ReportList.h"

#include <QKeyEvent>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::drills {

DrillScreen::DrillScreen(ScreenHost& host, const ScreenInfo& info, DrillSessionBase& session,
                         std::unique_ptr<DrillSettingsStore> store, const DrillControlIds& ids,
                         QColor markColour)
    : ModeScreen(host, info), m_session(session), m_store(std::move(store)), m_ids(ids),
      m_markColour(markColour)
{
    ConnectTimer(m_settingsTimer, &DrillScreen::SettingsDue);
    ConnectTimer(m_advanceTimer, &DrillScreen::AdvanceDue);
    ConnectTimer(m_clock, &DrillScreen::ClockTick);
    ConnectTimer(m_feedbackTimer, &DrillScreen::FeedbackFrame);
}

DrillScreen::~DrillScreen()
{
    // A screen that never opened has nothing of its own to keep.
    if (m_store->IsLoaded())
        m_store->Save(this, !IsProgramEnding());
}

QString DrillScreen::SettingsFolder()
{
    const std::optional<std::filesystem::path> folder = ConfigurationFolder();
    return folder ? QString::fromStdU16String(folder->u16string()) : QString();
}

SkinButton* DrillScreen::Button(int id) const
{
    return m_buttons.value(id, nullptr);
}

void DrillScreen::AddButtons(const std::vector<ButtonPlace>& places)
{
    m_buttons.insert(m_ids.back, AddBackButton());
    for (const ButtonPlace& place : places)
        m_buttons.insert(place.id, AddSkinButton(place.id, place.units, place.skin));
    const QCursor hand = LoadCursor(Cursor::PointingHand);
    for (const int id : {m_ids.back, m_ids.showAnswer, m_ids.start, m_ids.settings, m_ids.submit})
        m_buttons.value(id)->setCursor(hand);
    connect(m_buttons.value(m_ids.showAnswer), &SkinButton::clicked, this, &DrillScreen::OnShowAnswer);
    connect(m_buttons.value(m_ids.start), &SkinButton::clicked, this, &DrillScreen::OnStartEndAgain);
    connect(m_buttons.value(m_ids.settings), &SkinButton::clicked, this, &DrillScreen::OnSettings);
    connect(m_buttons.value(m_ids.submit), &SkinButton::clicked, this, &DrillScreen::OnSubmit);
    for (const ButtonPlace& place : places) {
        const int id = place.id;
        if (id != m_ids.showAnswer && id != m_ids.start && id != m_ids.settings && id != m_ids.submit)
            connect(m_buttons.value(id), &SkinButton::clicked, this, [this, id] { OnKeypad(id); });
    }
}

void DrillScreen::AddReplayButton(const QRect& units)
{
    m_replayButton = AddSkinButton(kReplayId, units, Skin(Picture::ReplayButton, Picture::ScreenButtonMask));
    m_replayButton->setCursor(LoadCursor(Cursor::PointingHand));
    connect(m_replayButton, &SkinButton::clicked, this, &DrillScreen::OnReplay);
    ShowReplayButton();
}

void DrillScreen::AddList(const DrillListPlace& place)
{
    m_list = new ReportList(this);
    m_list->setObjectName(QString::number(m_ids.list));
    m_list->setFont(MakeFont(QStringLiteral("黑体"), 13));
    PlaceControl(m_list, DialogUnitsToPixels(place.units));
    const int clientWidth = ToDesign(m_list->contentsRect()).width();
    const int widths[6] = {place.markWidth, place.numberWidth, place.textWidths * clientWidth, 0, 0, 0};
    for (int column = 0; column < 6; ++column)
        m_list->InsertColumn(column, QString(), widths[column]);
    connect(m_list, &ReportList::SelectedRowChanged, this, &DrillScreen::OnSelectedRowChanged);
    m_list->show();
}

void DrillScreen::FirstAction()
{
    m_store->TellIfUnreadable(this);
    m_settingsTimer.start(50);
    Repaint(RefreshArea::All);
}

void DrillScreen::OnCancel()
{
    // Nothing may open the settings or move on once the screen is on its way out.
    m_settingsTimer.stop();
    m_advanceTimer.stop();
    m_clock.stop();
    StopFeedback();
}

void DrillScreen::OnConfirm()
{
    // Enter presses the default button, submit, while an exercise is shown.
    if (!IsBetweenExercises())
        OnSubmit();
}

KeyDisposal DrillScreen::PreTranslateKey(QKeyEvent& event)
{
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        (event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown)) {
        OnPageKey(event.key() == Qt::Key_PageDown);
        return KeyDisposal::Consumed;
    }
    return ModeScreen::PreTranslateKey(event);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void DrillScreen::SetRefreshAreas(const QRegion& statistics, const QRegion& exercise)
{
    m_statisticsArea = statistics;
    m_exerciseArea = exercise;
}

void DrillScreen::Repaint(RefreshArea area)
{
    DrawCanvas();
    m_lastInvalidated = QRegion();
    if (area != RefreshArea::Exercise)
        m_lastInvalidated += m_statisticsArea;
    if (area != RefreshArea::Statistics)
        m_lastInvalidated += m_exerciseArea;
    for (const QRect& rect : m_lastInvalidated)
        InvalidateCanvas(rect);
}

void DrillScreen::StartFeedback()
{
    if (m_markAnimation.Start())
        m_feedbackTimer.start(MarkAnimation::kFrameMs);
}

void DrillScreen::StopFeedback()
{
    m_markAnimation.Stop();
    m_feedbackTimer.stop();
}

// ---------------------------------------------------------------------------------------------
// Rows and state

void DrillScreen::ShowRow(int row)
{
    if (row < 0 || row >= m_session.RowCount())
        return;
    const RowStatus status = m_session.StatusOf(row);
    m_list->SetCellText(row, kMarkColumn, MarkText(MarkOf(status)));
    ShowRowCells(row);
    m_list->SetCellText(row, kStatusColumn, StatusText(status));
}

void DrillScreen::ShowAllRows()
{
    for (int row = 0; row < m_session.RowCount(); ++row)
        ShowRow(row);
}

void DrillScreen::ColourMarks()
{
    m_list->SetColumnTextColor(kMarkColumn, m_markColour);
}

Picture DrillScreen::StartButtonPicture() const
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

void DrillScreen::ShowDrillState()
{
    const ButtonSkin skin = Skin(StartButtonPicture(), Picture::ScreenButtonMask);
    SkinButton* start = m_buttons.value(m_ids.start);
    start->ApplyButtonSkin(skin[0], skin[1], skin[2], skin[3], skin[4]);
    start->update();
    ShowReplayButton();
}

void DrillScreen::PrepareNewSet()
{
    m_advanceTimer.stop();
    // The last set's mistakes are no longer on the list.
    if (m_replayButton != nullptr)
        m_replayButton->hide();
    m_list->RemoveAllRows();
    if (m_seedOverride)
        Random().Seed(*m_seedOverride);
    else
        Random().SeedWithTime();
}

void DrillScreen::ListRow(int row, const QString& text)
{
    m_list->InsertRow(row);
    m_list->SetCellText(row, kNumberColumn, row + 1);
    m_list->SetCellText(row, kTextColumn, text);
}

void DrillScreen::CommonStart()
{
    // Selecting row 0 must always announce itself, also when row 0 is still selected from the
    // last round, so that the entry is refreshed for the fresh row.
    m_list->ClearSelectedRow();
    m_list->SelectRow(0);
    Repaint(RefreshArea::All);
    ShowDrillState();
    SetEntryOpen(true);
    m_clock.start(1000);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void DrillScreen::OnStartEndAgain()
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    switch (m_session.State()) {
    case DrillState::Running:
        m_clock.stop();
        m_advanceTimer.stop();
        SetEntryOpen(false);
        m_session.End();
        ShowAllRows();
        ColourMarks();
        ShowSettledAnswer();
        Repaint(RefreshArea::All);
        ShowDrillState();
        break;
    case DrillState::Finished:
        m_session.Again();
        ShowAllRows();
        CommonStart();
        break;
    case DrillState::Ready:
        StartNewSet();
        break;
    }
    RestoreFocus();
}

void DrillScreen::OnSubmit()
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    const SubmitResult result = SubmitEntry();
    const int row = m_session.CurrentRow();
    switch (result.outcome) {
    case SubmitOutcome::Ignored:
        RestoreFocus();
        return;
    case SubmitOutcome::ShownRowRefused:
        RestoreFocus();
        ShowMessageBox(this, ShownRowRefusalText(), QStringLiteral("通告"), MessageIcon::Information);
        return;
    case SubmitOutcome::Right:
        PlaySound(kPraiseVoices[static_cast<std::size_t>(result.voice)]);
        ShowSettledAnswer();
        ShowRow(row);
        ColourMarks();
        StartFeedback();
        Repaint(RefreshArea::All);
        StartAdvance();
        break;
    case SubmitOutcome::Wrong:
        PlaySound(kEncouragementVoices[static_cast<std::size_t>(result.voice)]);
        ShowWrongAnswerNote();
        ShowRow(row);
        ColourMarks();
        StartFeedback();
        Repaint(RefreshArea::All);
        break;
    }
    RestoreFocus();
}

QString DrillScreen::ShownRowRefusalText() const
{
    return QStringLiteral("不能做看过答案的题目！");
}

void DrillScreen::OnSelectedRowChanged()
{
    const int row = m_list->SelectedRow();
    if (row < 0)
        return;
    m_session.Select(row);
    // Another row's mark is already written.
    StopFeedback();
    ShowSelectedRow();
    // Held by the screen while the last row took nothing, the focus goes to a row that takes an
    // answer.
    if (hasFocus())
        RestoreFocus();
}

void DrillScreen::OnPageKey(bool down)
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    if (const std::optional<int> row = m_session.PageRow(down))
        m_list->SelectRow(*row);
}

void DrillScreen::OnSettings()
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    if (RunSettingsDialog()) {
        // Confirmed settings are the pupil's from now on, whatever happens to the program later.
        m_store->Save(this, true);
        // New settings make a new set, whatever the state of the last one.
        StartNewSet();
        RestoreFocus();
    }
}

void DrillScreen::SettingsDue()
{
    m_settingsTimer.stop();
    OnSettings();
}

void DrillScreen::AdvanceDue()
{
    m_advanceTimer.stop();
    AdvanceToNextOpenRow();
}

void DrillScreen::ClockTick()
{
    if (!m_session.Tick())
        m_clock.stop();
    Repaint(RefreshArea::Statistics);
}

void DrillScreen::FeedbackFrame()
{
    if (m_markAnimation.Progress() >= 1.0)
        StopFeedback();
    Repaint(RefreshArea::Exercise);
}

void DrillScreen::StartAdvance()
{
    m_advanceTimer.start(1000);
}

void DrillScreen::AdvanceToNextOpenRow()
{
    if (m_session.State() != DrillState::Running)
        return;
    if (const std::optional<int> row = m_session.Advance()) {
        m_list->SelectRow(*row);
        RestoreFocus();
    } else {
        FinishSet();
    }
}

void DrillScreen::FinishSet()
{
    m_clock.stop();
    ShowDrillState();
    SetEntryOpen(false);
    Repaint(RefreshArea::All);
    RestoreFocus();
}

// ---------------------------------------------------------------------------------------------
// 错题再练

bool DrillScreen::IsReplayAvailable() const
{
    return !IsBusy() && m_session.State() == DrillState::Finished && m_session.MissedCount() > 0;
}

void DrillScreen::ShowReplayButton()
{
    if (m_replayButton != nullptr)
        m_replayButton->setVisible(IsReplayAvailable());
}

void DrillScreen::OnReplay()
{
    if (!IsReplayAvailable())
        return;
    StartMissedReplay();
    RestoreFocus();
}

bool DrillScreen::IsBetweenExercises() const
{
    return IsBusy() || m_advanceTimer.isActive() || m_session.State() != DrillState::Running;
}

void DrillScreen::RestoreFocus()
{
    if (IsBetweenExercises())
        setFocus(Qt::OtherFocusReason);
    else
        FocusEntry();
}

} // namespace tallix::drills
