// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include <QValidator>

namespace tallix::mixed {

// Keeps the answer box to what an answer can be written with: digits, the decimal point and a
// minus. A space or a letter struck by accident would otherwise be judged, and counted, as another
// wrong answer. The full-width digits and points a Chinese input method gives are taken as the
// plain ones, since answers are compared as text.
class AnswerValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

} // namespace tallix::mixed
