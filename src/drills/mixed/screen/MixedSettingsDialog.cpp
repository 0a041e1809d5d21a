#include "drills/mixed/screen/MixedSettingsDialog.h"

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

namespace tallix::mixed {

namespace {

std::function<void(MixedSettingsDialog&)>& Responder()
{
    static std::function<void(MixedSettingsDialog&)> responder;
    return responder;
}

struct SliderRow
{
    const char16_t* caption;
    QRect captionUnits;
    const char16_t* initialValue;
    QRect valueUnits;
    QRect sliderUnits;
    IntRange range;
};

// In the order of the record's five integers: count, steps, digits, decimals, bracket depth.
const std::array<SliderRow, 5> kRows{{
    {u"出题数量：", QRect(37, 68, 41, 8), u"20", QRect(81, 66, 14, 8), QRect(95, 63, 100, 15),
     kExerciseCountRange},
    {u"运算步数：", QRect(37, 84, 41, 8), u"5", QRect(81, 82, 14, 8), QRect(95, 79, 100, 15),
     kStepCountRange},
    {u"最大数字位：", QRect(29, 100, 49, 8), u"5", QRect(81, 98, 14, 8), QRect(95, 95, 100, 15),
     kMaxDigitsRange},
    {u"最大小数位：", QRect(29, 116, 49, 8), u"5", QRect(81, 114, 14, 8), QRect(95, 111, 100, 15),
     kMaxDecimalsRange},
    {u"最大括号级数：", QRect(21, 132, 57, 8), u"5", QRect(81, 130, 14, 8), QRect(95, 127, 100, 15),
     kMaxBracketDepthRange},
}};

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

MixedSettingsDialog::MixedSettingsDialog(MixedDrillSettings& settings, QWidget* parent)
    : DrillSettingsDialog(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("四则混合运算-题型设置"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setFont(MakeFont(QStringLiteral("MS Shell Dlg"), 8));
    setFixedSize(DialogUnitsToPixels(QRect(0, 0, 247, 189)).size());

    auto* group = new QGroupBox(QStringLiteral("题型设置"), this);
    group->setGeometry(DialogUnitsToPixels(QRect(6, 3, 234, 160)));
    group->lower();

    m_form = MakeTextLeftBox(u"求等式/解方程：", QRect(19, 23, 75, 10), kFormBox, this);
    m_operations[0] = MakeTextLeftBox(u"加法：", QRect(115, 17, 40, 10), kAddBox, this);
    m_operations[1] = MakeTextLeftBox(u"减法：", QRect(177, 17, 40, 10), kSubtractBox, this);
    m_operations[2] = MakeTextLeftBox(u"乘法：", QRect(115, 31, 40, 10), kMultiplyBox, this);
    m_operations[3] = MakeTextLeftBox(u"除法：", QRect(177, 31, 40, 10), kDivideBox, this);

    const std::array<std::int32_t, 5> values{settings.exerciseCount, settings.stepCount, settings.maxDigits,
                                             settings.maxDecimals, settings.maxBracketDepth};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const SliderRow& row = kRows[i];
        auto* caption = new QLabel(QString::fromUtf16(row.caption), this);
        caption->setGeometry(DialogUnitsToPixels(row.captionUnits));

        auto* label = new QLabel(QString::fromUtf16(row.initialValue), this);
        label->setObjectName(QString::number(kValueLabelIds[i]));
        label->setGeometry(DialogUnitsToPixels(row.valueUnits));
        m_valueLabels[i] = label;

        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::number(kSliderIds[i]));
        slider->setTickPosition(QSlider::NoTicks);
        slider->setGeometry(DialogUnitsToPixels(row.sliderUnits));
        slider->setRange(row.range.low, row.range.high);
        slider->setPageStep(qMax(1, (row.range.high - row.range.low) / 5));
        // The slider clamps what it is given, so a damaged value comes back in range on OK.
        slider->setValue(values[i]);
        m_sliders[i] = slider;
        m_values[i] = slider->value();
        // Tracking is on: the label follows the thumb while it is dragged, not only on release.
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) {
            m_values[i] = value;
            RefreshValueLabels();
        });
    }
    RefreshValueLabels();

    m_form->setChecked(settings.askResult != 0);
    const std::array<std::uint8_t, 4> flags{settings.allowAdd, settings.allowSubtract, settings.allowMultiply,
                                            settings.allowDivide};
    for (std::size_t i = 0; i < m_operations.size(); ++i)
        m_operations[i]->setChecked(flags[i] != 0);
    KeepOneTicked(m_operations);

    AddOkAndCancel(QRect(67, 168, 50, 14), QRect(131, 168, 50, 14));
}

void MixedSettingsDialog::SetResponder(std::function<void(MixedSettingsDialog&)> responder)
{
    Responder() = std::move(responder);
}

int MixedSettingsDialog::Run()
{
    return DrillSettingsDialog::Run(*this, Responder());
}

QCheckBox* MixedSettingsDialog::CheckBox(int id) const
{
    switch (id) {
    case kFormBox:
        return m_form;
    case kAddBox:
        return m_operations[0];
    case kSubtractBox:
        return m_operations[1];
    case kMultiplyBox:
        return m_operations[2];
    case kDivideBox:
        return m_operations[3];
    default:
        return nullptr;
    }
}

void MixedSettingsDialog::RefreshValueLabels()
{
    for (std::size_t i = 0; i < m_valueLabels.size(); ++i)
        m_valueLabels[i]->setText(QString::number(m_values[i]));
}

void MixedSettingsDialog::accept()
{
    m_settings.exerciseCount = m_values[0];
    m_settings.stepCount = m_values[1];
    m_settings.maxDigits = m_values[2];
    m_settings.maxDecimals = m_values[3];
    m_settings.maxBracketDepth = m_values[4];
    m_settings.askResult = m_form->isChecked() ? 1 : 0;
    m_settings.allowAdd = m_operations[0]->isChecked() ? 1 : 0;
    m_settings.allowSubtract = m_operations[1]->isChecked() ? 1 : 0;
    m_settings.allowMultiply = m_operations[2]->isChecked() ? 1 : 0;
    m_settings.allowDivide = m_operations[3]->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace tallix::mixed
