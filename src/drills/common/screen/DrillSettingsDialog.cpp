// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/screen/DrillSettingsDialog.h"

#include "drills/common/screen/DrillPanel.h"

#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/ProgramEnding.h"
#include "shell/ScreenInfo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

using tallix::shell::DialogUnitsToPixels;

namespace tallix::drills {

// The window has only a title and a close button, and its size in pixels comes from `sizeUnits`
// converted as dialog units, so the pupil cannot resize it.
DrillSettingsDialog::DrillSettingsDialog(QWidget* parent, const QString& title, QSize sizeUnits)
    : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setFont(platform::MakeFont(QStringLiteral("MS Shell Dlg"), 8));
    setFixedSize(DialogUnitsToPixels(QRect(QPoint(0, 0), sizeUnits)).size());
}

void DrillSettingsDialog::AddGroupBox(const QRect& units, const QString& title)
{
    auto* group = new QGroupBox(title, this);
    group->setGeometry(DialogUnitsToPixels(units));
    // Sent to the bottom of the sibling stack, so controls created before or after it stay on top
    // of the box and remain clickable.
    group->lower();
}

void DrillSettingsDialog::AddCaption(const char16_t* text, const QRect& units)
{
    auto* caption = new QLabel(QString::fromUtf16(text), this);
    caption->setGeometry(DialogUnitsToPixels(units));
}

void DrillSettingsDialog::AddCaption(const char16_t* text, const QPoint& units)
{
    auto* caption = new QLabel(QString::fromUtf16(text), this);
    caption->move(DialogUnitsToPixels(units));
    // The label is only placed, so it is then sized to fit its text.
    caption->adjustSize();
}

QCheckBox* DrillSettingsDialog::AddCheckBox(const char16_t* text, const QRect& units, int id)
{
    auto* box = new QCheckBox(QString::fromUtf16(text), this);
    box->setObjectName(QString::number(id));
    // The caption stands left of the box.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setGeometry(DialogUnitsToPixels(units));
    // Inserting an id that is already there replaces the earlier box in the lookup, so
    // CheckBox(id) finds only the last one added.
    m_checkBoxes.insert(id, box);
    return box;
}

void DrillSettingsDialog::AddSlider(const SliderPlace& place)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QString::number(place.id));
    slider->setTickPosition(QSlider::NoTicks);
    slider->setGeometry(DialogUnitsToPixels(place.units));
    // Setting the range clamps the default value into low..high, so the value stored below already
    // lies in that range.
    slider->setRange(place.low, place.high);
    slider->setPageStep(place.pageStep);
    slider->setTracking(true);
    m_sliders.push_back(slider);

    auto* label = new QLabel(QString::fromUtf16(place.labelText), this);
    label->setObjectName(QString::number(place.labelId));
    label->setAlignment(place.labelAlignment);
    label->setGeometry(DialogUnitsToPixels(place.labelUnits));
    m_valueLabels.push_back(label);
    // m_sliders, m_valueLabels and m_values grow together, so index i means the same slider in all
    // three.
    m_values.push_back(slider->value());
}

// `values` must hold at least one entry per slider, read by index in the order the sliders were
// added.
void DrillSettingsDialog::SetSliderValues(std::span<const int> values)
{
    // Positions first, then the labels follow: a record comes from its file already consistent.
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        m_sliders[i]->setValue(values[i]);
        // The value is read back because setValue clamps it; with a range of 1 to 10 and a stored
        // 15, the slider, m_values and the label all show 10.
        m_values[i] = m_sliders[i]->value();
        m_valueLabels[i]->setText(QString::number(m_values[i]));
        const int index = static_cast<int>(i);
        // The connection is made after the first setValue, so loading the values never reaches
        // SliderMoved; only later moves do.
        connect(m_sliders[i], &QSlider::valueChanged, this, [this, index](int value) {
            m_values[static_cast<std::size_t>(index)] = value;
            m_valueLabels[static_cast<std::size_t>(index)]->setText(QString::number(value));
            SliderMoved(index, value);
        });
    }
}

void DrillSettingsDialog::AddOkAndCancel(const QRect& okUnits, const QRect& cancelUnits)
{
    m_ok = new QPushButton(QStringLiteral("确定"), this);
    m_ok->setGeometry(DialogUnitsToPixels(okUnits));
    m_ok->setDefault(true);
    // As the default button, OK takes Enter; Cancel is not auto-default, so focusing it does not
    // take Enter away from OK.
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton(QStringLiteral("取消"), this);
    m_cancel->setGeometry(DialogUnitsToPixels(cancelUnits));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DrillSettingsDialog::KeepOneTicked(std::span<QCheckBox* const> operations, const QRect& noteUnits)
{
    // A box that ticks itself again without a word looks broken to a child.
    m_refusalNote = new QLabel(QStringLiteral("至少选一种运算"), this);
    m_refusalNote->setGeometry(DialogUnitsToPixels(noteUnits));
    QPalette colours = m_refusalNote->palette();
    colours.setColor(QPalette::WindowText, kTextRed);
    m_refusalNote->setPalette(colours);
    m_refusalNote->hide();
    // The boxes are copied into a vector that every handler captures, because the span need not
    // outlive this call.
    const std::vector<QCheckBox*> boxes(operations.begin(), operations.end());
    for (QCheckBox* box : boxes) {
        connect(box, &QCheckBox::clicked, this, [this, boxes, box] {
            // `clicked` arrives after the box has toggled. Example: only one operation is ticked
            // and the pupil clicks it, so none stays ticked; it is ticked again and the note
            // appears. setChecked emits no `clicked`, so this handler is not entered again.
            const bool refused =
                std::none_of(boxes.begin(), boxes.end(), [](const QCheckBox* b) { return b->isChecked(); });
            if (refused)
                box->setChecked(true);
            m_refusalNote->setVisible(refused);
        });
    }
}

int DrillSettingsDialog::ShowModal()
{
    // While the program is ending, the dialog is not shown and counts as cancelled.
    if (platform::IsProgramEnding())
        return QDialog::Rejected;
    platform::ScaleDialog(this);
    return exec();
}

} // namespace tallix::drills
