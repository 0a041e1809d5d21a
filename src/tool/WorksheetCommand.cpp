// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// tallix-tool worksheet: a printable worksheet and its key as a PDF file, drawn without a display.

#include "tool/WorksheetCommand.h"
#include "tool/DrillOptions.h"
#include "tool/OptionWords.h"

#include "expr/Expression.h"
#include "platform/worksheet/WorksheetPdf.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetExercises.h"

#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace tallix::tool {

namespace {

void WorksheetUsage(std::ostream& err)
{
    err << "usage: tallix-tool worksheet mixed|vertical --seed N [--count C] [--title TEXT] [--no-key]\n"
        << "                             [the drill's options] -o FILE.pdf\n"
        << "  writes an A4 worksheet of the drill's exercises for seed N, the same ones that\n"
        << "  \"tallix-tool mixed\" or \"tallix-tool vertical generate\" print for the same options,\n"
        << "  followed by its answer key unless --no-key is given. count 1..100 (the drill's 10).\n"
        << "  mixed options: --steps --digits --decimals --depth --ops --form, as for tallix-tool mixed;\n"
        << "  vertical options: --ops --add --sub --mul --div --chain --random, as for vertical generate.\n";
}

} // namespace

int RunWorksheetCommand(const Args& args, std::istream& /*in*/, std::ostream& /*out*/, std::ostream& err)
{
    // The sheet kind has to be the first word, because it decides which drill's options are
    // registered below.
    if (args.empty() || (args[0] != "mixed" && args[0] != "vertical")) {
        WorksheetUsage(err);
        return 2;
    }
    const bool mixedSheet = args[0] == "mixed";
    mixed::MixedDrillSettings mixedSettings;
    vertical::VerticalSettings verticalSettings;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> path;
    // The default title follows the sheet kind, and --title replaces it.
    std::u16string title(mixedSheet ? worksheet::kMixedSheetTitle : worksheet::kVerticalSheetTitle);
    bool key = true;

    OptionReader options("worksheet", WorksheetUsage);
    options.Value("--seed",
                  [&](std::string_view v) { return (seed = ParseWhole<std::uint32_t>(v)).has_value(); });
    // Rejects an empty title, and any word that does not come back unchanged after conversion to
    // UTF-16 and back.
    options.Value("--title", [&](std::string_view v) {
        title = expr::FromUtf8(std::string(v));
        return !v.empty() && expr::ToUtf8(title) == v;
    });
    options.Switch("--no-key", [&] { key = false; });
    options.Value("-o", [&](std::string_view v) {
        path = std::string(v);
        return !v.empty();
    });
    // Only the chosen drill's options are registered, so a vertical option given with a mixed
    // sheet is an unknown option.
    if (mixedSheet)
        AddMixedOptions(options, mixedSettings);
    else
        AddVerticalOptions(options, verticalSettings);
    // Reading starts at word 1, past "mixed" or "vertical".
    if (!options.Read(args, 1, err))
        return 2;
    if (!seed)
        return options.Fail("--seed is required", err);
    if (!path)
        return options.Fail("-o FILE.pdf is required", err);
    // Only the vertical drill has options that limit each other; the mixed drill's are checked one
    // by one inside Read.
    if (!mixedSheet) {
        if (const char* problem = VerticalCouplingProblem(verticalSettings))
            return options.Fail(problem, err);
    }

    // Fonts need an application; a display-less one lives only while this sheet is made, so no
    // other command pays for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QGuiApplication keeps references to argc and argv, which must stay
    // valid for as long as the application exists.
    static int argc = 1;
    static char name[] = "tallix-tool";
    static char* argv[] = {name, nullptr};
    // The application is destroyed when this function returns, after the PDF has been written.
    QGuiApplication application(argc, argv);

    const worksheet::SheetRequest request{title, *seed, key};
    const worksheet::TextMeasure measure = platform::SheetTextMeasure();
    // The exercise count comes from the drill's own settings, which --count sets through the added
    // drill options.
    const worksheet::Sheet sheet =
        mixedSheet ? worksheet::MixedDrillSheet(mixedSettings, mixedSettings.exerciseCount, request, measure)
                   : worksheet::VerticalDrillSheet(verticalSettings, verticalSettings.exerciseCount, request,
                                                   measure);
    // Filled by WriteSheetPdf on failure and printed with the path.
    QString reason;
    if (!platform::WriteSheetPdf(sheet, QString::fromStdString(*path),
                                 QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size())),
                                 &reason)) {
        err << "tallix-tool worksheet: cannot write " << *path << ": " << reason.toStdString() << '\n';
        return 1;
    }
    // Success writes nothing to out; the only result is the PDF file.
    return 0;
}

} // namespace tallix::tool
