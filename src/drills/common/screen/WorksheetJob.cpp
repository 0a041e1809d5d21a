// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/screen/WorksheetJob.h"

#include "platform/worksheet/SheetTargets.h"
#include "platform/worksheet/WorksheetPdf.h"

#include <utility>

namespace tallix::drills {

WorksheetJob::WorksheetJob(Finished finished) : m_finished(std::move(finished))
{
    // Poll runs on the thread that owns the timer, which is where m_finished gets called.
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
}

WorksheetJob::~WorksheetJob()
{
    // The timer is stopped first so no Poll runs while members are torn down. Waiting lets the
    // worker end before its future is destroyed. m_finished is not called for a job ended this
    // way.
    m_poll.stop();
    if (m_pending.valid())
        m_pending.wait();
}

void WorksheetJob::WritePdf(LayOut layOut, int count, const worksheet::SheetRequest& request,
                            const QString& path)
{
    // The lambda holds copies of the request and path. Layout and text measuring run on the worker
    // thread.
    Start([layOut = std::move(layOut), count, request, path] {
        const worksheet::Sheet sheet = layOut(count, request, platform::SheetTextMeasure());
        QString reason;
        if (platform::WriteSheetPdf(
                sheet, path,
                QString::fromUtf16(request.title.data(), static_cast<qsizetype>(request.title.size())),
                &reason))
            return QString();
        // Empty means success, so a write that fails without giving a reason still reports a
        // non-empty failure.
        return reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    });
}

void WorksheetJob::Print(LayOut layOut, int count, const worksheet::SheetRequest& request,
                         std::shared_ptr<QPrinter> printer)
{
    // Because the printer is shared, it stays alive while the worker paints, even if the caller
    // drops its pointer.
    Start([layOut = std::move(layOut), count, request, printer = std::move(printer)] {
        const worksheet::Sheet sheet = layOut(count, request, platform::SheetTextMeasure());
        if (platform::PrintSheet(sheet, *printer))
            return QString();
        return QStringLiteral("the printer refused the pages");
    });
}

void WorksheetJob::Start(std::function<QString()> work)
{
    m_pending = std::async(std::launch::async, std::move(work));
    // Checks for the result every 30 ms.
    m_poll.start(30);
}

void WorksheetJob::Poll()
{
    // Returns without blocking while nothing is pending or the work is not yet done.
    if (!m_pending.valid() || m_pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_poll.stop();
    // get() leaves the future invalid, so IsRunning turns false, later Polls return early, and
    // m_finished runs once per job.
    const QString failure = m_pending.get();
    m_finished(failure);
}

bool WorksheetJob::WaitUntilDone(std::chrono::milliseconds limit)
{
    // With nothing pending, Poll does nothing and true is still returned.
    if (m_pending.valid() && m_pending.wait_for(limit) != std::future_status::ready)
        return false;
    Poll();
    return true;
}

} // namespace tallix::drills
