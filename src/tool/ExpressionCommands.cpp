// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include "expr/Expression.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <string_view>

using namespace tallix::expr;

namespace tallix::tool {

namespace {

// One answer line for one text; false when the engine raised an error (its message is the line).
using Answer = std::function<bool(const std::u16string& text, std::string& line)>;

// Bytes that are not well-formed UTF-8 are no expression, whatever they would decode to
// under a lenient reading.
bool AnswerBytes(std::string_view bytes, const Answer& answer, std::string& line)
{
    // Malformed UTF-8 gets the bad-expression message as its answer and counts as a failure.
    const auto text = expr::DecodeUtf8(bytes);
    if (!text) {
        line = expr::ToUtf8(expr::kBadExpression);
        return false;
    }
    return answer(*text, line);
}

// Takes exactly one argument. Status 2 is a usage error, 1 means at least one text failed, and 0
// means all answered.
int RunTextCommand(const char* name, const Args& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const Answer& answer)
{
    if (args.size() != 1) {
        err << "usage: tallix-tool " << name << " TEXT\n"
            << "       tallix-tool " << name << " -      (one text per line from standard input)\n";
        return 2;
    }
    if (args[0] != "-") {
        std::string line;
        const bool ok = AnswerBytes(args[0], answer, line);
        out << line << '\n';
        return ok ? 0 : 1;
    }
    bool allOk = true;
    std::string text;
    // Each input line, including an empty one, gets exactly one output line, so answers line up
    // with their inputs.
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        std::string line;
        // AnswerBytes is called before the && so that every line is still answered after an
        // earlier failure.
        allOk = AnswerBytes(text, answer, line) && allOk;
        out << line << '\n';
    }
    return allOk ? 0 : 1;
}

} // namespace

int RunEvalCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunTextCommand("eval", args, in, out, err, [](const std::u16string& text, std::string& line) {
        try {
            line = expr::ToUtf8(expr::EvaluateExact(text));
            return true;
        } catch (const expr::ExpressionError& e) {
            line = expr::ToUtf8(e.Message());
            return false;
        }
    });
}

int RunEvalFloatCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunTextCommand("evalf", args, in, out, err, [](const std::u16string& text, std::string& line) {
        try {
            char buf[64];
            // 17 significant digits are enough to print any double so that it reads back as the
            // same value.
            std::snprintf(buf, sizeof buf, "%.17g", expr::EvaluateFloat(text));
            line = buf;
            return true;
        } catch (const expr::ExpressionError& e) {
            line = expr::ToUtf8(e.Message());
            return false;
        }
    });
}

int RunValidateCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    return RunTextCommand("validate", args, in, out, err, [](const std::u16string& text, std::string& line) {
        std::u16string normalized = text;
        expr::NormalizeExpression(normalized);
        // Always succeeds, so an invalid expression still gives status 0. Only bytes that do not
        // decode make validate return 1.
        line = expr::ValidateExpression(normalized) ? "valid" : "invalid";
        return true;
    });
}

} // namespace tallix::tool
