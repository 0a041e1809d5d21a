#include "drills/vertical/screen/VerticalSettingsDialog.h"

#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "shell/ScreenInfo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::vertical {

namespace {

std::function<void(VerticalSettingsDialog&)>& Responder()
{
    static std::function<void(VerticalSettingsDialog&)> responder;
    return responder;
}

// Slider rectangles in dialog units, in the order of VerticalSlider.
const std::array<QRect, kVerticalSliderCount> kSliderUnits{{
    QRect(94, 12, 66, 15),   // exercises
    QRect(93, 47, 66, 15),   // first addend
    QRect(193, 47, 66, 15),  // second addend
    QRect(93, 121, 66, 15),  // minuend
    QRect(193, 121, 66, 15), // subtrahend
    QRect(93, 157, 66, 15),  // multiplicand
    QRect(193, 157, 66, 15), // multiplier
    QRect(93, 192, 66, 15),  // dividend
    QRect(193, 192, 66, 15), // divisor
    QRect(93, 84, 66, 15),   // chain addends
    QRect(193, 84, 66, 15),  // chain addend width
}};

struct Caption
{
    const char16_t* text;
    QPoint units;
};

const Caption kCaptions[] = {
    {u"出题数量：", QPoint(33, 16)},   {u"被加数位数", QPoint(107, 38)},  {u"加数位数", QPoint(210, 38)},
    {u"加数个数", QPoint(109, 74)},    {u"加数位数", QPoint(208, 74)},    {u"被减数位数", QPoint(107, 111)},
    {u"减数位数", QPoint(208, 111)},   {u"被乘数位数", QPoint(105, 147)}, {u"乘数位数", QPoint(208, 147)},
    {u"被除数位数", QPoint(106, 183)}, {u"除数位数", QPoint(208, 182)},
};

QCheckBox* MakeTextLeftBox(const char16_t* text, const QRect& units, int id, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromUtf16(text), parent);
    box->setObjectName(QString::number(id));
    // The caption stands left of the box.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setGeometry(DialogUnitsToPixels(units));
    return box;
}

} // namespace

VerticalSettingsDialog::VerticalSettingsDialog(VerticalSettings& settings, QWidget* parent)
    : DrillSettingsDialog(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("竖式运算-题型设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setFont(MakeFont(QStringLiteral("MS Shell Dlg"), 8));
    setFixedSize(DialogUnitsToPixels(QRect(0, 0, 267, 247)).size());

    for (const int top : {31, 67, 104, 140, 176}) {
        auto* group = new QGroupBox(this);
        group->setGeometry(DialogUnitsToPixels(QRect(7, top, 253, 36)));
        group->lower();
    }
    for (const Caption& caption : kCaptions) {
        auto* label = new QLabel(QString::fromUtf16(caption.text), this);
        label->move(DialogUnitsToPixels(caption.units));
        label->adjustSize();
    }

    m_random = MakeTextLeftBox(u"位数随机：", QRect(192, 14, 56, 10), kRandomBox, this);
    m_operations[0] = MakeTextLeftBox(u"加法：", QRect(28, 48, 40, 10), kAddBox, this);
    m_operations[4] = MakeTextLeftBox(u"连加法：", QRect(20, 84, 48, 10), kChainBox, this);
    m_operations[1] = MakeTextLeftBox(u"减法：", QRect(27, 121, 40, 10), kSubtractBox, this);
    m_operations[2] = MakeTextLeftBox(u"乘法：", QRect(27, 157, 40, 10), kMultiplyBox, this);
    m_operations[3] = MakeTextLeftBox(u"除法：", QRect(27, 193, 40, 10), kDivideBox, this);

    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const auto which = static_cast<VerticalSlider>(i);
        const DigitRange range = RangeOf(which);
        const QRect units = kSliderUnits[i];
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::number(kSliderIds[i]));
        slider->setTickPosition(QSlider::NoTicks);
        slider->setGeometry(DialogUnitsToPixels(units));
        slider->setRange(range.low, range.high);
        slider->setPageStep(1);
        slider->setTracking(true);
        m_sliders[i] = slider;

        // The value label is the slider's left-hand buddy.
        auto* label = new QLabel(i == 0 ? QStringLiteral("20") : QStringLiteral("5"), this);
        label->setObjectName(QString::number(kValueLabelIds[i]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(DialogUnitsToPixels(QRect(units.left() - 14, units.top() + 3, 12, 9)));
        m_valueLabels[i] = label;
    }
    // Positions first, couplings after: the record comes from the file already coupled.
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const auto which = static_cast<VerticalSlider>(i);
        m_sliders[i]->setValue(SliderValue(settings, which));
        m_values[i] = m_sliders[i]->value();
        m_valueLabels[i]->setText(QString::number(m_values[i]));
        connect(m_sliders[i], &QSlider::valueChanged, this,
                [this, which](int value) { SliderMoved(which, value); });
    }

    const std::array<std::uint8_t, 5> flags{settings.enableAdd, settings.enableSub, settings.enableMul,
                                            settings.enableDiv, settings.enableChain};
    for (std::size_t i = 0; i < m_operations.size(); ++i)
        m_operations[i]->setChecked(flags[i] != 0);
    KeepOneTicked(m_operations);
    m_random->setChecked(settings.randomDigits != 0);
    EnableWidthSliders(!m_random->isChecked());
    connect(m_random, &QCheckBox::clicked, this, [this] { EnableWidthSliders(!m_random->isChecked()); });

    AddOkAndCancel(QRect(78, 226, 50, 14), QRect(142, 226, 50, 14));
}

void VerticalSettingsDialog::SetResponder(std::function<void(VerticalSettingsDialog&)> responder)
{
    Responder() = std::move(responder);
}

int VerticalSettingsDialog::Run()
{
    return DrillSettingsDialog::Run(*this, Responder());
}

QCheckBox* VerticalSettingsDialog::CheckBox(int id) const
{
    switch (id) {
    case kAddBox:
        return m_operations[0];
    case kSubtractBox:
        return m_operations[1];
    case kMultiplyBox:
        return m_operations[2];
    case kDivideBox:
        return m_operations[3];
    case kChainBox:
        return m_operations[4];
    case kRandomBox:
        return m_random;
    default:
        return nullptr;
    }
}

void VerticalSettingsDialog::SliderMoved(VerticalSlider slider, int value)
{
    // Tracking is on, so this runs while the thumb is dragged, not only on release.
    m_values[static_cast<std::size_t>(slider)] = value;
    m_valueLabels[static_cast<std::size_t>(slider)]->setText(QString::number(value));
    VerticalSettings working;
    for (std::size_t i = 0; i < m_values.size(); ++i)
        SliderValue(working, static_cast<VerticalSlider>(i)) = m_values[i];
    CouplingStep step{};
    // Moving the coupled slider runs this again for it, so its own coupling follows in turn.
    if (CouplingOf(working, slider, step))
        m_sliders[static_cast<std::size_t>(step.slider)]->setValue(step.value);
}

void VerticalSettingsDialog::EnableWidthSliders(bool enabled)
{
    for (std::size_t i = 1; i < m_sliders.size(); ++i) {
        m_sliders[i]->setEnabled(enabled);
        m_valueLabels[i]->setEnabled(enabled);
    }
}

void VerticalSettingsDialog::accept()
{
    for (std::size_t i = 0; i < m_values.size(); ++i)
        SliderValue(m_settings, static_cast<VerticalSlider>(i)) = m_values[i];
    std::array<std::uint8_t*, 5> flags{&m_settings.enableAdd, &m_settings.enableSub, &m_settings.enableMul,
                                       &m_settings.enableDiv, &m_settings.enableChain};
    for (std::size_t i = 0; i < flags.size(); ++i)
        *flags[i] = m_operations[i]->isChecked() ? 1 : 0;
    m_settings.randomDigits = m_random->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace tallix::vertical
