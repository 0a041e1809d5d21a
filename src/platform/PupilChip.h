// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The menu's pupil chip: who is practising, as "小明 ▾" on a small button drawn like the menu's
// own buttons (a rounded, top-lit face in the accent, a white badge, a white caption with a dark
// shadow). It grows and shrinks with the name, keeping its right edge where it was placed.

#include <QAbstractButton>
#include <QColor>

namespace tallix::platform {

class PupilChip final : public QAbstractButton
{
    Q_OBJECT
public:
    PupilChip(const QColor& accent, QWidget* parent);

    // Shows `name`; the chip is placed again (PlaceControl) to fit it, its right edge and top kept.
    void SetName(const QString& name);
    QString Name() const { return m_name; }

    // The chip's width in design pixels for a name.
    static int DesignWidthFor(const QString& name);
    static constexpr int kDesignHeight = 36;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_accent;
    QString m_name;
};

} // namespace tallix::platform
