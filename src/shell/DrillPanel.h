#pragma once

// What the two drills show alike: the praise and encouragement voices a judged answer plays, and
// the statistics panel of time, right and wrong counts with its captions in one face and its
// values in the digital face.

#include "catalogue/MediaNames.h"
#include "drills/common/DrillRows.h"

#include <QFont>
#include <QPoint>
#include <QString>

#include <array>

class QPainter;

namespace tallix::shell {

// Chosen by the next random value modulo the table's size.
inline constexpr std::array<Sound, 6> kPraiseVoices = {Sound::VoiceGood,      Sound::VoiceGoodJob,
                                                       Sound::VoiceVeryGood,  Sound::VoiceGreat,
                                                       Sound::VoiceExcellent, Sound::VoiceZhenBang};
inline constexpr std::array<Sound, 4> kEncouragementVoices = {Sound::VoiceComeOn, Sound::VoiceJiaYou,
                                                              Sound::VoiceOh, Sound::VoiceWrong};

// The texts a row keeps in the exercise list: the mark ("√" or "×") and the hidden status column
// ("" open, "1" solved, "-1" judged wrong, "-2" answer shown or set ended).
QString MarkText(drills::RowMark mark);
QString StatusText(drills::RowStatus status);

struct DrillStatistics
{
    int elapsed = 0; // seconds
    int right = 0;
    int exerciseCount = 0;
    int wrong = 0;
};

class DrillStatisticsPanel
{
public:
    // Each of the three lines is 40 pixels high and starts at `topLeft`, one under the other.
    DrillStatisticsPanel(QPoint topLeft, int width);

    // The panel's three lines, time, right and wrong.
    QRect Area() const;
    void Paint(QPainter& painter, const DrillStatistics& statistics) const;

private:
    void PaintValue(QPainter& painter, const QRect& line, const QString& text) const;

    QPoint m_topLeft;
    int m_width;
    QFont m_captionFont;
    QFont m_digitalFont;
};

} // namespace tallix::shell
