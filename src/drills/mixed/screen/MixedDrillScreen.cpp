#include "drills/mixed/screen/MixedDrillScreen.h"

#include "common/RandomSource.h"
#include "common/SettingsFile.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/SkinButton.h"
#include "platform/TextAreas.h"
#include "platform/Texts.h"
#include "platform/reportlist/ReportList.h"
#include "shell/DrillPanel.h"
#include "shell/ScreenPreview.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <chrono>
#include <filesystem>
#include <vector>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::mixed {

namespace {

std::vector<shell::ButtonPlace> FixedButtons()
{
    std::vector<shell::ButtonPlace> buttons = {
        {MixedDrillScreen::kShowAnswerId, QRect(164, 407, 71, 18),
         shell::Skin(Picture::ShowAnswerButton, Picture::ScreenButtonMask)},
        {MixedDrillScreen::kStartId, QRect(246, 407, 71, 18),
         shell::Skin(Picture::StartButton, Picture::ScreenButtonMask)},
        {MixedDrillScreen::kSettingsId, QRect(395, 407, 71, 18),
         shell::Skin(Picture::SettingsButton, Picture::ScreenButtonMask)},
        {MixedDrillScreen::kSubmitId, QRect(524, 376, 113, 24),
         shell::Skin(Picture::SubmitButton, Picture::SubmitButtonMask)},
        {MixedDrillScreen::kKeyZeroId, QRect(541, 333, 51, 25),
         shell::Skin(Picture::MixedKeyZero, Picture::MixedKeyZeroMask)},
        {MixedDrillScreen::kKeyPointId, QRect(593, 333, 25, 25),
         shell::Skin(Picture::MixedKeyPoint, Picture::MixedKeySquareMask)},
        {MixedDrillScreen::kBackspaceKeyId, QRect(541, 225, 38, 25),
         shell::Skin(Picture::MixedKeyBackspace, Picture::MixedKeyWideMask)},
        {MixedDrillScreen::kClearKeyId, QRect(580, 225, 38, 25),
         shell::Skin(Picture::MixedKeyClear, Picture::MixedKeyWideMask)},
    };
    // Keys 1..9 in three rows, 1 2 3 at the bottom.
    for (int digit = 1; digit <= 9; ++digit) {
        const Picture first = PictureAfter(Picture::MixedKeyOne, 3 * (digit - 1));
        buttons.push_back({MixedDrillScreen::kKeyOneId + digit - 1,
                           QRect(541 + 26 * ((digit - 1) % 3), 309 - 24 * ((digit - 1) / 3), 25, 25),
                           shell::Skin(first, Picture::MixedKeySquareMask)});
    }
    return buttons;
}

// The mark's curves, x advancing in single-precision steps of 0.3: the tick's one stroke and the
// cross's two.
} // namespace

const shell::ScreenInfo MixedDrillScreen::kScreenInfo{.mode = shell::kModeMixedDrill,
                                                      .screenClass = "MixedDrillScreen",
                                                      .enterFrom = shell::Side::Top,
                                                      .inEasing = shell::EasingB(15, 231),
                                                      .leaveToward = shell::Side::Top,
                                                      .outEasing = shell::EasingB(10, 210),
                                                      .timerStoppedOnBack = 2,
                                                      .backButton = 1023,
                                                      .backButtonUnits = QRect(18, 407, 71, 18),
                                                      .backSkin = shell::kDrillBackSkin,
                                                      .background = Picture::MixedDrillBackground,
                                                      .title = u"四则混合运算"};

MixedDrillScreen::MixedDrillScreen(shell::ScreenHost& host) : ModeScreen(host, kScreenInfo) {}

MixedDrillScreen::~MixedDrillScreen()
{
    // A screen that never opened has nothing of its own to keep.
    if (m_settingsLoaded)
        SaveSettings(!IsProgramEnding());
}

namespace {

QString NativeFileName(const std::filesystem::path& folder, const char* name)
{
    return QDir::toNativeSeparators(QString::fromStdU16String((folder / name).u16string()));
}

} // namespace

void MixedDrillScreen::LoadSettings()
{
    m_configFolder = ConfigurationFolder();
    m_saveFileName.reset();
    m_unreadableSettings = false;
    if (!m_configFolder) {
        // No configuration folder: the defaults, and nothing is ever written.
        m_settings = MixedDrillSettings{};
        return;
    }
    if (LoadMixedDrillSettings(*m_configFolder, m_settings) != SettingsLoadStatus::Unreadable) {
        m_saveFileName = kMixedSettingsFileName;
        return;
    }
    // The pupil's file is there but cannot be read: it is never written over. The spare file
    // exists only if the pupil agreed to it earlier.
    m_unreadableSettings = true;
    const SettingsLoadStatus spare =
        LoadMixedDrillSettings(*m_configFolder, m_settings, kMixedSettingsSpareFileName);
    if (spare == SettingsLoadStatus::Loaded || spare == SettingsLoadStatus::Repaired)
        m_saveFileName = kMixedSettingsSpareFileName;
    else
        m_settings = MixedDrillSettings{};
}

void MixedDrillScreen::TellAboutUnreadableSettings()
{
    if (!m_unreadableSettings || m_unreadableTold)
        return;
    m_unreadableTold = true;
    const QString file = NativeFileName(*m_configFolder, kMixedSettingsFileName);
    const QString used = m_saveFileName
                             ? QStringLiteral("%1 中保存的设置")
                                   .arg(NativeFileName(*m_configFolder, kMixedSettingsSpareFileName))
                             : QStringLiteral("默认设置");
    ShowMessageBox(
        this, QStringLiteral("无法读取题型设置文件 %1，这次使用%2。这个文件不会被改写。").arg(file, used),
        QStringLiteral("通告"), MessageIcon::Warning);
}

void MixedDrillScreen::SaveSettings(bool mayAsk)
{
    if (!m_configFolder)
        return;
    if (!m_saveFileName) {
        // Only the unreadable file is there: keep the settings elsewhere only if the pupil agrees,
        // and ask once, and only when there is something of the pupil's to keep.
        if (m_spareRefused || !mayAsk || m_settings == MixedDrillSettings{} ||
            QApplication::instance() == nullptr)
            return;
        const QString question =
            QStringLiteral(
                "无法读取题型设置文件 %1，为了不破坏它，设置不会写进这个文件。\n要把设置另存到 %2 吗？")
                .arg(NativeFileName(*m_configFolder, kMixedSettingsFileName),
                     NativeFileName(*m_configFolder, kMixedSettingsSpareFileName));
        if (ShowMessageBox(isVisible() ? this : nullptr, question, QStringLiteral("保存设置"),
                           MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes) {
            m_spareRefused = true;
            return;
        }
        m_saveFileName = kMixedSettingsSpareFileName;
    }
    const SettingsSaveStatus status =
        SaveMixedDrillSettings(*m_configFolder, m_settings, *m_saveFileName);
    if (status != SettingsSaveStatus::Saved && QApplication::instance() != nullptr &&
        !m_saveFailureTold) {
        // Told once: the same failure again when the screen closes would only repeat it.
        m_saveFailureTold = true;
        // Losing the pupil's settings without a word would make the next session a surprise.
        ShowMessageBox(nullptr,
                       QStringLiteral("题型设置没能保存到 %1，下次打开时将使用原来的设置。")
                           .arg(NativeFileName(*m_configFolder, *m_saveFileName)),
                       QStringLiteral("通告"), MessageIcon::Warning);
    }
}

SkinButton* MixedDrillScreen::Button(int id) const
{
    return m_buttons.value(id, nullptr);
}

QImage MixedDrillScreen::RenderPreview()
{
    MixedDrillSettings settings;
    settings.stepCount = 4;
    settings.maxDigits = 2;
    RandomSource random(2024);
    MixedDrillSession session;
    session.Start(GenerateMixedExerciseSet(settings, random));
    session.Submit(session.Current()->answer, random);
    MixedDrillView view;
    view.row = session.Current();
    view.state = session.State();
    view.maxDigits = settings.maxDigits;
    view.statistics = {75, session.Right(), settings.exerciseCount, session.Wrong()};
    QImage canvas;
    MixedDrillPainter().Paint(canvas, view);
    std::vector<shell::ButtonPlace> buttons = FixedButtons();
    buttons.push_back({kScreenInfo.backButton, kScreenInfo.backButtonUnits, kScreenInfo.backSkin});
    return shell::ComposeScreenPreview(canvas, buttons);
}

void MixedDrillScreen::Initialise()
{
    const QCursor hand = LoadCursor(Cursor::PointingHand);
    SkinButton* back = AddSkinButton(Info().backButton, Info().backButtonUnits, Info().backSkin);
    m_buttons.insert(kBackId, back);
    connect(back, &SkinButton::clicked, this, &ModeScreen::BackToMenu);
    for (const shell::ButtonPlace& place : FixedButtons()) {
        SkinButton* button = AddSkinButton(place.id, place.units, place.skin);
        m_buttons.insert(place.id, button);
        const int id = place.id;
        if (id >= kKeyOneId && id <= kClearKeyId)
            connect(button, &SkinButton::clicked, this, [this, id] { OnKeypad(id); });
    }
    for (const int id : {kBackId, kShowAnswerId, kStartId, kSettingsId, kSubmitId})
        m_buttons.value(id)->setCursor(hand);
    connect(m_buttons.value(kShowAnswerId), &SkinButton::clicked, this, &MixedDrillScreen::OnShowAnswer);
    connect(m_buttons.value(kStartId), &SkinButton::clicked, this, &MixedDrillScreen::OnStartEndAgain);
    connect(m_buttons.value(kSettingsId), &SkinButton::clicked, this, &MixedDrillScreen::OnSettings);
    connect(m_buttons.value(kSubmitId), &SkinButton::clicked, this, &MixedDrillScreen::OnSubmit);
    m_painter = std::make_unique<MixedDrillPainter>();
    const QString hei = QStringLiteral("黑体");
    m_listFont = MakeFont(hei, 13);
    m_answerFont = MakeFont(hei, 16);

    m_list = new ReportList(this);
    m_list->setObjectName(QString::number(kListId));
    m_list->setFont(m_listFont);
    PlaceControl(m_list, DialogUnitsToPixels(QRect(187, 11, 443, 139)));
    const int clientWidth = ToDesign(m_list->contentsRect()).width();
    const int widths[6] = {50, 50, 2 * clientWidth, 0, 0, 0};
    for (int column = 0; column < 6; ++column)
        m_list->InsertColumn(column, QString(), widths[column]);
    connect(m_list, &ReportList::SelectedRowChanged, this, &MixedDrillScreen::OnSelectedRowChanged);
    m_list->show();

    LoadSettings();
    m_settingsLoaded = true;

    m_answerLabel = new QLabel(this);
    m_answerLabel->setObjectName(QString::number(kAnswerLabelId));
    m_answerLabel->setFont(m_answerFont);
    PlaceControl(m_answerLabel, DialogUnitsToPixels(QRect(99, 382, 159, 14)));
    QPalette labelColours = m_answerLabel->palette();
    labelColours.setColor(QPalette::WindowText, shell::kTextRed);
    m_answerLabel->setPalette(labelColours);
    m_answerLabel->setAutoFillBackground(false);
    m_answerLabel->show();

    m_answerBox = new QLineEdit(this);
    m_answerBox->setObjectName(QString::number(kAnswerBoxId));
    m_answerBox->setFont(m_answerFont);
    PlaceControl(m_answerBox, DialogUnitsToPixels(QRect(349, 380, 159, 17)));
    m_answerBox->setMaxLength(kAnswerBoxLength);
    QPalette boxColours = m_answerBox->palette();
    boxColours.setColor(QPalette::Text, kAnswerBlue);
    m_answerBox->setPalette(boxColours);
    connect(m_answerBox, &QLineEdit::textChanged, this, &MixedDrillScreen::OnAnswerChanged);
    m_answerBox->show();

    DrawCanvas();
}

void MixedDrillScreen::FirstAction()
{
    TellAboutUnreadableSettings();
    StartScreenTimer(kSettingsTimer, 50);
    Repaint(0);
}

void MixedDrillScreen::OnCancel()
{
    // Nothing may open the settings or move on once the screen is on its way out.
    StopScreenTimer(kSettingsTimer);
    StopScreenTimer(kAdvanceTimer);
    StopScreenTimer(kClockTimer);
    StopScreenTimer(kPrepareTimer);
    StopScreenTimer(kFeedbackTimer);
    m_markAnimation.Stop();
}

void MixedDrillScreen::OnConfirm()
{
    // Enter presses the default button, submit.
    OnSubmit();
}

KeyDisposal MixedDrillScreen::PreTranslateKey(QKeyEvent& event)
{
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        (event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown)) {
        OnPageKey(event.key() == Qt::Key_PageDown);
        return KeyDisposal::Deliver;
    }
    return ModeScreen::PreTranslateKey(event);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void MixedDrillScreen::Repaint(int mode)
{
    DrawCanvas();
    QRegion area = kStatisticsArea;
    if (mode == 0) {
        area += kExerciseArea;
        area += ControlDesignRect(m_answerLabel);
    }
    m_lastInvalidated = area;
    for (const QRect& rect : area)
        InvalidateCanvas(rect);
}

void MixedDrillScreen::DrawCanvas()
{
    MixedDrillView view;
    view.row = m_session.Current();
    view.state = m_session.State();
    view.preparing = m_preparing;
    view.maxDigits = m_settings.maxDigits;
    view.typedAnswer = m_answerBox->text();
    view.statistics = {m_session.Elapsed(), m_session.Right(), m_settings.exerciseCount, m_session.Wrong()};
    view.percent = m_session.Percent();
    view.markProgress = m_markAnimation.Progress();
    m_layout = m_painter->Paint(Canvas(), view);
}

void MixedDrillScreen::StartFeedback()
{
    if (m_markAnimation.Start())
        StartScreenTimer(kFeedbackTimer, MarkAnimation::kFrameMs);
}

// ---------------------------------------------------------------------------------------------
// Rows and state

void MixedDrillScreen::SetCell(int row, int column, const QString& text)
{
    m_list->SetCellText(row, column, text);
}

void MixedDrillScreen::ShowRow(int row)
{
    if (row < 0 || row >= m_session.RowCount())
        return;
    const MixedDrillRow& shown = m_session.Rows()[static_cast<std::size_t>(row)];
    SetCell(row, kMarkColumn, shell::MarkText(MarkOf(shown.status)));
    SetCell(row, kPupilColumn, QString::fromStdU16String(shown.pupilAnswer));
    SetCell(row, kStatusColumn, shell::StatusText(shown.status));
}

void MixedDrillScreen::ShowAllRows()
{
    for (int row = 0; row < m_session.RowCount(); ++row)
        ShowRow(row);
}

void MixedDrillScreen::ColourMarks()
{
    m_list->SetColumnTextColor(kMarkColumn, kMarkRed);
}

Picture MixedDrillScreen::StartButtonPicture() const
{
    switch (m_session.State()) {
    case mixed::DrillState::Running:
        return Picture::EndButton;
    case mixed::DrillState::Finished:
        return Picture::AgainButton;
    case mixed::DrillState::Ready:
        break;
    }
    return Picture::StartButton;
}

void MixedDrillScreen::ShowDrillState()
{
    const shell::ButtonSkin skin = shell::Skin(StartButtonPicture(), Picture::ScreenButtonMask);
    m_buttons.value(kStartId)->ApplyButtonSkin(skin[0], skin[1], skin[2], skin[3], skin[4]);
    m_buttons.value(kStartId)->update();
}

void MixedDrillScreen::FocusAnswerBox()
{
    m_answerBox->setFocus(Qt::OtherFocusReason);
    m_answerBox->end(false);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void MixedDrillScreen::OnStartEndAgain()
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    switch (m_session.State()) {
    case mixed::DrillState::Running: {
        StopScreenTimer(kClockTimer);
        m_answerBox->setReadOnly(true);
        m_session.End();
        ShowAllRows();
        ColourMarks();
        const MixedDrillRow* current = m_session.Current();
        m_answerLabel->setText(current != nullptr ? QString::fromStdU16String(current->answer) : QString());
        Repaint(0);
        ShowDrillState();
        break;
    }
    case mixed::DrillState::Finished:
        m_session.Again();
        ShowAllRows();
        CommonStart();
        break;
    case mixed::DrillState::Ready:
        StartNewSet();
        break;
    }
    FocusAnswerBox();
}

void MixedDrillScreen::StartNewSet()
{
    m_list->RemoveAllRows();
    if (m_seedOverride)
        Random().Seed(*m_seedOverride);
    else
        Random().SeedWithTime();
    // The set is made on a worker thread from a copy of the random source, whose state comes
    // back with the set, so the draws are the same as if it were made here. Most sets are ready
    // within the short wait below and appear at once; a large one shows that it is being prepared
    // while the window goes on painting.
    m_preparing = true;
    m_pendingSet = std::async(std::launch::async, [settings = m_settings, random = Random()]() mutable {
        PreparedSet prepared;
        prepared.exercises = GenerateMixedExerciseSet(settings, random);
        prepared.random = random;
        return prepared;
    });
    if (m_pendingSet.wait_for(m_prepareWait) == std::future_status::ready) {
        FinishPreparing();
        return;
    }
    m_session = MixedDrillSession();
    m_answerBox->clear();
    m_answerLabel->clear();
    Repaint(0);
    StartScreenTimer(kPrepareTimer, 20);
}

void MixedDrillScreen::FinishPreparing()
{
    StopScreenTimer(kPrepareTimer);
    PreparedSet prepared = m_pendingSet.get();
    m_preparing = false;
    Random() = prepared.random;
    m_session.Start(std::move(prepared.exercises));
    for (int row = 0; row < m_session.RowCount(); ++row) {
        const MixedDrillRow& exercise = m_session.Rows()[static_cast<std::size_t>(row)];
        m_list->InsertRow(row);
        m_list->SetCellText(row, kNumberColumn, row + 1);
        SetCell(row, kExerciseColumn, platform::ShownExpression(exercise.exercise));
        SetCell(row, kAnswerColumn, QString::fromStdU16String(exercise.answer));
    }
    CommonStart();
    FocusAnswerBox();
}

void MixedDrillScreen::CommonStart()
{
    // Selecting row 0 must always announce itself, also when row 0 is still selected from the
    // last round, so that the answer box and the label are refreshed for the fresh row.
    m_list->ClearSelectedRow();
    m_list->SelectRow(0);
    Repaint(0);
    ShowDrillState();
    m_answerBox->setReadOnly(false);
    StartScreenTimer(kClockTimer, 1000);
}

void MixedDrillScreen::OnSubmit()
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    const SubmitResult result = m_session.Submit(m_answerBox->text().toStdU16String(), Random());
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
        m_answerLabel->setText(QString::fromStdU16String(m_session.Current()->answer));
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
    FocusAnswerBox();
}

void MixedDrillScreen::OnShowAnswer()
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    const ShowAnswerOutcome outcome = m_session.ShowAnswer();
    if (outcome == ShowAnswerOutcome::Ignored)
        return;
    if (outcome == ShowAnswerOutcome::Shown) {
        ShowRow(m_session.CurrentRow());
        ColourMarks();
        m_answerLabel->setText(QString::fromStdU16String(m_session.Current()->answer));
        StartScreenTimer(kAdvanceTimer, 1000);
        Repaint(0);
    }
    FocusAnswerBox();
}

void MixedDrillScreen::OnAnswerChanged()
{
    Repaint(0);
    if (m_session.AnswerEdited(m_answerBox->text().toStdU16String())) {
        ShowRow(m_session.CurrentRow());
        Repaint(0);
    }
}

void MixedDrillScreen::OnSelectedRowChanged()
{
    const int row = m_list->SelectedRow();
    if (row < 0)
        return;
    m_session.Select(row);
    // Another row's mark is already written.
    m_markAnimation.Stop();
    StopScreenTimer(kFeedbackTimer);
    const MixedDrillRow* current = m_session.Current();
    m_answerBox->setText(current != nullptr ? QString::fromStdU16String(current->pupilAnswer) : QString());
    m_answerLabel->setText(current != nullptr && !AwaitsAnswer(current->status)
                               ? QString::fromStdU16String(current->answer)
                               : QString());
    Repaint(0);
}

void MixedDrillScreen::OnPageKey(bool down)
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    if (const std::optional<int> row = m_session.PageRow(down))
        m_list->SelectRow(*row);
}

void MixedDrillScreen::OnKeypad(int id)
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    if (id == kClearKeyId) {
        m_answerBox->clear();
    } else {
        int key = Qt::Key_Backspace;
        QString text = QString(QChar(8));
        if (id >= kKeyOneId && id < kKeyOneId + 9) {
            key = Qt::Key_1 + (id - kKeyOneId);
            text = QString(QChar(u'1' + (id - kKeyOneId)));
        } else if (id == kKeyZeroId) {
            key = Qt::Key_0;
            text = QStringLiteral("0");
        } else if (id == kKeyPointId) {
            key = Qt::Key_Period;
            text = QStringLiteral(".");
        }
        // The key reaches the answer box as typed, so it edits at the caret like a real key.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_answerBox, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_answerBox, &release);
    }
    FocusAnswerBox();
}

void MixedDrillScreen::OnSettings()
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    MixedSettingsDialog dialog(m_settings, this);
    if (dialog.Run() == QDialog::Accepted) {
        // Confirmed settings are the pupil's from now on, whatever happens to the program later.
        SaveSettings(true);
        // New settings make a new set, whatever the state of the last one.
        StartNewSet();
        FocusAnswerBox();
    }
}

void MixedDrillScreen::OnScreenTimer(int number)
{
    switch (number) {
    case kSettingsTimer:
        StopScreenTimer(kSettingsTimer);
        OnSettings();
        break;
    case kPrepareTimer:
        if (m_pendingSet.valid() &&
            m_pendingSet.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            FinishPreparing();
        break;
    case kAdvanceTimer:
        StopScreenTimer(kAdvanceTimer);
        AdvanceToNextOpenRow();
        break;
    case kFeedbackTimer:
        if (m_markAnimation.Progress() >= 1.0) {
            m_markAnimation.Stop();
            StopScreenTimer(kFeedbackTimer);
        }
        Repaint(0);
        break;
    case kClockTimer:
        if (!m_session.Tick())
            StopScreenTimer(kClockTimer);
        Repaint(1);
        break;
    default:
        break;
    }
}

void MixedDrillScreen::AdvanceToNextOpenRow()
{
    if (const std::optional<int> row = m_session.Advance())
        m_list->SelectRow(*row);
    else
        FinishSet();
}

void MixedDrillScreen::FinishSet()
{
    StopScreenTimer(kClockTimer);
    ShowDrillState();
    m_answerBox->setReadOnly(true);
    Repaint(0);
}

} // namespace tallix::mixed
