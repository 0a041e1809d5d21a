// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/DisplayScale.h"

#include "platform/LargeImage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tallix::platform {

namespace {

// These two values are the module's only shared state. Their setters keep both positive, so
// dividing by g_scale is always defined.
double g_scale = 1.0;
double g_devicePixelRatio = 1.0;

// These property names hold a placed control's design rectangle, its design font, and the font
// placement last gave it. ApplyPlacement compares that last font with the control's font to notice
// changes made from outside.
constexpr const char* kDesignRectProperty = "tallixDesignRect";
constexpr const char* kDesignFontProperty = "tallixDesignFont";
constexpr const char* kShownFontProperty = "tallixShownFont";

// 1/16 steps: every scale is an exact binary fraction, so products and quotients of whole design
// figures round the same way everywhere, and a display a few pixels larger than the design keeps
// the design's own size instead of a blurring enlargement by a few per cent.
constexpr double kSteps = 16.0;

double FloorToStep(double scale)
{
    // The epsilon keeps a value meant to sit exactly on a step from dropping a step through
    // rounding error, so 1.2499999 still floors to 1.25.
    return std::floor(scale * kSteps + 1e-9) / kSteps;
}

double CeilToStep(double scale)
{
    // In the same way, 0.5000001 ceils to 0.5 instead of 9/16.
    return std::ceil(scale * kSteps - 1e-9) / kSteps;
}

double Fit(const QSize& area, const QSize& design)
{
    // An empty area gives 1. The design sizes are constants and never zero.
    if (area.width() <= 0 || area.height() <= 0)
        return 1.0;
    // The smaller ratio makes both dimensions fit. A 1920 x 1080 screen at full screen gives
    // min(1.875, 1.40625), which FloorToStep turns into 1.375.
    return std::min(static_cast<double>(area.width()) / design.width(),
                    static_cast<double>(area.height()) / design.height());
}

int Round(double value)
{
    // Halves round up, negative ones too (-2.5 gives -2), unlike std::round, which rounds away
    // from zero.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

double FittedScale(const DisplayGeometry& display, bool fullScreen)
{
    const double ratio = display.devicePixelRatio > 0.0 ? display.devicePixelRatio : 1.0;
    // Windowed, at ratio 2 on a 1280 x 800 available area, the fit is min(1.305, 1.100), floored
    // to 1.0625. The lower bound ceil(1/2) is 0.5, so the result is 1.0625. An empty available
    // area falls back on the whole screen.
    const double fit =
        fullScreen ? Fit(display.screen, kDesignScreen)
                   : Fit(display.available.isEmpty() ? display.screen : display.available, kDesignWindow);
    // At least one device pixel per design pixel, even when panels leave less room than a window.
    return std::max(FloorToStep(fit), CeilToStep(1.0 / ratio));
}

double NaturalScale(const DisplayGeometry& display, bool fullScreen)
{
    // The cap of 1 keeps a large display at design size. A smaller one gets the fitted scale,
    // which already respects the one-device-pixel minimum.
    return std::min(1.0, FittedScale(display, fullScreen));
}

DisplayGeometry CurrentDisplay()
{
    DisplayGeometry display;
    // With no primary screen the defaults stay: empty sizes and ratio 1, for which FittedScale
    // gives 1.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        display.screen = screen->size();
        display.available = screen->availableSize();
        display.devicePixelRatio = screen->devicePixelRatio();
    }
    return display;
}

QSize DeviceScreenSize()
{
    const DisplayGeometry display = CurrentDisplay();
    // For example, 1280 x 800 logical pixels at ratio 1.5 give 1920 x 1200 device pixels.
    return QSize(Round(display.screen.width() * display.devicePixelRatio),
                 Round(display.screen.height() * display.devicePixelRatio));
}

double DesignScale()
{
    return g_scale;
}

void SetDesignScale(double scale)
{
    g_scale = scale > 0.0 ? scale : 1.0;
}

void SetDevicePixelRatio(double ratio)
{
    g_devicePixelRatio = ratio > 0.0 ? ratio : 1.0;
}

double CanvasFactor()
{
    // For example, scale 1.25 at ratio 2 gives 2.5 device pixels per design pixel.
    return g_scale * g_devicePixelRatio;
}

int ToLogical(int design)
{
    // For example, design 3 at scale 1.25 gives 3.75, which rounds to 4.
    return Round(design * g_scale);
}

QPoint ToLogical(const QPoint& design)
{
    return {ToLogical(design.x()), ToLogical(design.y())};
}

QSize ToLogical(const QSize& design)
{
    return {ToLogical(design.width()), ToLogical(design.height())};
}

QRect ToLogical(const QRect& design)
{
    const QPoint topLeft = ToLogical(design.topLeft());
    const QPoint end = ToLogical(QPoint(design.x() + design.width(), design.y() + design.height()));
    // The two edges are mapped separately and the size is their difference. At 1.5, (1, 0, 1 x 1)
    // spans logical 2 to 3 and its neighbour at x 2 spans 3 to 5, so they still meet.
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPointF ToDesign(const QPointF& logical)
{
    // The result is fractional, not rounded to a design pixel.
    return logical / g_scale;
}

namespace {

// The design pixel whose mapped pixels (ToLogical) hold logical pixel `pixel`.
int DesignPixelAt(int pixel)
{
    // The guess from division is corrected both ways to agree with ToLogical's rounding. At 1.5,
    // logical pixel 2 gives floor(1.33) = 1, and ToLogical(1) = 2 <= 2 < ToLogical(2) = 3 confirms
    // design pixel 1.
    int design = static_cast<int>(std::floor(pixel / g_scale));
    while (ToLogical(design + 1) <= pixel)
        ++design;
    while (design > 0 && ToLogical(design) > pixel)
        --design;
    return design;
}

} // namespace

QPoint ToDesignPoint(const QPointF& logical)
{
    // Flooring picks the logical pixel that contains the point.
    return {DesignPixelAt(static_cast<int>(std::floor(logical.x()))),
            DesignPixelAt(static_cast<int>(std::floor(logical.y())))};
}

QRect ToDesign(const QRect& logical)
{
    // The edges are rounded here, unlike ToDesignPoint's containment test; at 1.5, a 1536 x 1152
    // rectangle at the origin maps back to 1024 x 768.
    const int left = Round(logical.x() / g_scale);
    const int top = Round(logical.y() / g_scale);
    const int right = Round((logical.x() + logical.width()) / g_scale);
    const int bottom = Round((logical.y() + logical.height()) / g_scale);
    return {left, top, right - left, bottom - top};
}

QImage NewScaledImage(const QSize& designSize, QImage::Format format)
{
    const double factor = CanvasFactor();
    // Sizes are rounded up so the image covers the whole design area (981 at 2.5 gives 2453), with
    // at least one pixel so an empty size still makes an image.
    QImage image =
        NewLargeImage(std::max(1, static_cast<int>(std::ceil(designSize.width() * factor - 1e-9))),
                      std::max(1, static_cast<int>(std::ceil(designSize.height() * factor - 1e-9))), format);
    image.setDevicePixelRatio(factor);
    return image;
}

namespace {

QFont FontScaledBy(const QFont& font, double factor)
{
    QFont shown = font;
    // Pixel sizes are rounded, never below 1; point sizes are scaled exactly; a font with neither
    // is left as it is.
    if (font.pixelSize() > 0)
        shown.setPixelSize(std::max(1, Round(font.pixelSize() * factor)));
    else if (font.pointSizeF() > 0)
        shown.setPointSizeF(font.pointSizeF() * factor);
    return shown;
}

} // namespace

QFont ScaledFont(const QFont& design)
{
    return g_scale == 1.0 ? design : FontScaledBy(design, g_scale);
}

namespace {

void ApplyPlacement(QWidget* control)
{
    const QVariant rect = control->property(kDesignRectProperty);
    // A font set since the last placement is the control's new design font.
    const QVariant shown = control->property(kShownFontProperty);
    // The design font is taken again on first placement, or when the shown font is no longer the
    // one placement set. Otherwise the stored design font is rescaled, so repeated rescales never
    // compound.
    if (!shown.isValid() || shown.value<QFont>() != control->font() ||
        !control->property(kDesignFontProperty).isValid())
        control->setProperty(kDesignFontProperty, control->font());
    const QFont font = ScaledFont(control->property(kDesignFontProperty).value<QFont>());
    if (font != control->font())
        control->setFont(font);
    control->setProperty(kShownFontProperty, control->font());
    // A control with no design rectangle keeps its geometry; only its font follows the scale.
    if (rect.isValid())
        control->setGeometry(ToLogical(rect.toRect()));
}

} // namespace

void PlaceControl(QWidget* control, const QRect& design)
{
    if (control == nullptr)
        return;
    control->setProperty(kDesignRectProperty, design);
    ApplyPlacement(control);
}

void MoveControl(QWidget* control, const QPoint& designTopLeft)
{
    if (control == nullptr)
        return;
    // The size comes from the stored rectangle or, for a control never placed, from its geometry
    // mapped back.
    PlaceControl(control, QRect(designTopLeft, ControlDesignRect(control).size()));
}

QRect ControlDesignRect(const QWidget* control)
{
    if (control == nullptr)
        return {};
    const QVariant rect = control->property(kDesignRectProperty);
    return rect.isValid() ? rect.toRect() : ToDesign(control->geometry());
}

namespace {

QRect ScaledBy(const QRect& rect, double factor)
{
    // By edges, so that controls that meet keep meeting.
    const int left = Round(rect.left() * factor);
    const int top = Round(rect.top() * factor);
    // Worked example: at 1.25, a rectangle from 0 to right edge 9 gets Round(12.5) = 13 as its
    // end, so right edge 12; a neighbour starting at 10 starts at 13.
    const int right = Round((rect.right() + 1) * factor);
    const int bottom = Round((rect.bottom() + 1) * factor);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The style draws a check box's or a radio button's indicator at its own fixed size whatever the
// font: it is given the size the style would choose, times the dialog's factor, with the gap to the
// caption to match.
void ScaleIndicator(QWidget* widget, double factor)
{
    const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
    if (!radio && qobject_cast<QCheckBox*>(widget) == nullptr)
        return;
    const QStyle* style = widget->style();
    const int width = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, widget);
    const int height = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, widget);
    const int spacing = style->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    const QString type = radio ? QStringLiteral("QRadioButton") : QStringLiteral("QCheckBox");
    // The rule is appended to any existing style sheet. For example, a 13-pixel indicator at
    // factor 1.25 becomes 16.
    widget->setStyleSheet(widget->styleSheet() +
                          QStringLiteral("%1 { spacing: %2px; } %1::indicator { width: %3px; height: %4px; }")
                              .arg(type)
                              .arg(Round(spacing * factor))
                              .arg(Round(width * factor))
                              .arg(Round(height * factor)));
}

void ScaleChildren(QWidget* parent, double factor)
{
    // Fonts and geometry are scaled from their current values, so a second pass would enlarge them
    // again; ScaleDialog's flag prevents that.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow())
            continue;
        widget->setFont(FontScaledBy(widget->font(), factor));
        widget->setGeometry(ScaledBy(widget->geometry(), factor));
        ScaleIndicator(widget, factor);
        // A group box holds controls placed by hand; other controls lay out their own parts.
        if (qobject_cast<QGroupBox*>(widget) != nullptr)
            ScaleChildren(widget, factor);
    }
}

} // namespace

void ScaleDialog(QWidget* dialog)
{
    // Even at design scale 1 the factor is 1.25, so dialogs are enlarged; they are skipped only
    // when the product is exactly 1.
    const double factor = g_scale * kDialogReadingFactor;
    if (dialog == nullptr || factor == 1.0 || dialog->property("tallixScaledDialog").toBool())
        return;
    dialog->setProperty("tallixScaledDialog", true);
    ScaleChildren(dialog, factor);
    // A dialog with equal minimum and maximum sizes stays fixed at its new size; any other is
    // simply resized.
    if (dialog->minimumSize() == dialog->maximumSize())
        dialog->setFixedSize(ScaledBy(QRect(QPoint(), dialog->minimumSize()), factor).size());
    else
        dialog->resize(ScaledBy(QRect(QPoint(), dialog->size()), factor).size());
}

void RescaleControls(QWidget* parent)
{
    if (parent == nullptr)
        return;
    // The walk recurses into every child widget, so placed controls inside unplaced containers are
    // found too. Separate windows are skipped.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow())
            continue;
        if (widget->property(kDesignRectProperty).isValid())
            ApplyPlacement(widget);
        RescaleControls(widget);
    }
}

} // namespace tallix::platform
