// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Makes a worksheet on a worker thread, laid out and then written to a PDF file or painted on a
// printer, while the window's thread only looks now and then whether it is done. A hundred
// exercises with their key take up to a second; the window goes on painting meanwhile.

#include "worksheet/Worksheet.h"

#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <memory>

class QPrinter;

namespace tallix::drills {

class WorksheetJob
{
public:
    // Lays out `count` exercises of the drill as `request` asks, with the given text widths.
    using LayOut = std::function<worksheet::Sheet(int count, const worksheet::SheetRequest& request,
                                                  const worksheet::TextMeasure& measure)>;
    // An empty failure means the sheet was written or printed.
    using Finished = std::function<void(const QString& failure)>;

    explicit WorksheetJob(Finished finished);
    // Waits for a sheet still being made; the worker touches nothing but its own copies.
    ~WorksheetJob();

    void WritePdf(LayOut layOut, int count, const worksheet::SheetRequest& request, const QString& path);
    void Print(LayOut layOut, int count, const worksheet::SheetRequest& request,
               std::shared_ptr<QPrinter> printer);

    bool IsRunning() const { return m_pending.valid(); }
    // Tests: waits up to `limit` for the sheet and reports it as the poll would; false if it is
    // still not done.
    bool WaitUntilDone(std::chrono::milliseconds limit);

private:
    void Start(std::function<QString()> work);
    void Poll();

    Finished m_finished;
    std::future<QString> m_pending;
    QTimer m_poll;
};

} // namespace tallix::drills
