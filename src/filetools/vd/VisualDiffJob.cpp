/*
 * Runs one comparison on a worker thread: it reads the first side, reads the second and compares
 * them, posting a stage before each step and a Result at the end. Standard exceptions become
 * fields of that Result, so failure and cancellation reach onDone_ the same way as success. The
 * cancel flag is tested between the steps and handed to the diff for the search itself. The static
 * helpers use no job state and can be called without a job.
 */
#include "filetools/vd/VisualDiffJob.h"

#include "filetools/vd/DiffLinesModel.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/TextFileCodec.h"
#include "utils/handlers/diff/Diff.h"
#include "utils/handlers/diff/DiffCancelled.h"
#include "utils/handlers/diff/DiffDetails.h"

#include <QMetaObject>

#include <algorithm>

VisualDiffJob::VisualDiffJob(Input input, QObject* receiver, StageCallback onStage, DoneCallback onDone)
    : receiver_(receiver), onStage_(std::move(onStage)), onDone_(std::move(onDone)) {
    // The thread starts in the body, when all members are initialised, because run uses the
    // callbacks and the flag at once. The input moves into the lambda, so the thread works on data
    // of its own.
    thread_ = std::thread([this, input = std::move(input)] { run(input); });
}

VisualDiffJob::~VisualDiffJob() {
    // The flag goes up before the join, otherwise the destructor would wait for the whole
    // comparison. The join is needed because destroying a joinable std::thread ends the program.
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
}

void VisualDiffJob::post(std::function<void()> call) {
    // Delivered only while the receiver lives; the job outlives nothing it reports to.
    if (QObject* receiver = receiver_.data())
        QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

void VisualDiffJob::run(const Input& input) {
    Result result;
    // The queued call holds a copy of the callback and not the job, so it can still run after the
    // job has been deleted.
    auto stage = [this](Stage s) { post([cb = onStage_, s] { cb(s); }); };
    try {
        stage(Stage::ReadingFirst);
        result.lines1 = input.message ? messageLines(*input.message) : TextFileCodec::readLines(input.file1);
        if (!cancel_) {
            stage(Stage::ReadingSecond);
            result.lines2 = TextFileCodec::readLines(input.file2);
        }
        if (!cancel_) {
            stage(Stage::Comparing);
            // compareData answers whether the texts differ, hence the negation.
            result.equal = !compareData(result.lines1, result.lines2, result.kinds1, result.kinds2, &cancel_);
        }
        // A cancel between two steps skips the rest without an exception, so the flag is copied
        // here. The result may then hold one side only, or no kinds, and cancelled has to be
        // looked at first.
        result.cancelled = cancel_;
    } catch (const DiffCancelled&) {
        result.cancelled = true;
    } catch (const IOException& e) {
        // This handler also keeps the system's error number, which the general one below leaves at
        // 0.
        result.error = QString::fromUtf8(e.what());
        result.errorNumber = e.error();
    } catch (const std::exception& e) {
        result.error = QString::fromUtf8(e.what());
    }
    post([cb = onDone_, result = std::move(result)] { cb(result); });
}

bool VisualDiffJob::compareData(const QStringList& lines1, const QStringList& lines2, std::vector<int>& left,
                                std::vector<int>& right, const std::atomic<bool>* cancel) {
    Diff diff(lines1, lines2);
    diff.setCancelFlag(cancel);
    std::unique_ptr<Change> script = diff.diff_2(false);
    // Both sides get one kind per line, preset to unchanged, so the hunks need to mark differences
    // only. With no script the presets are the whole answer.
    left.assign(size_t(lines1.size()), DiffLinesModel::SAME_DEFAULT_DIFF);
    right.assign(size_t(lines2.size()), DiffLinesModel::SAME_DEFAULT_DIFF);
    if (!script)
        return false;
    DiffDetails::NormalDetails details(lines1, lines2);
    // Marks 1-based lines from start to end (or start alone) of one side.
    auto mark = [](std::vector<int>& kinds, int start, const std::optional<int>& end, int kind) {
        // Line numbers are 1-based and the end is inclusive: start 3 with end 5 marks indexes 2, 3
        // and 4, and start 3 without an end marks index 2 alone. Numbers outside the list are
        // skipped.
        for (int line = start; line <= end.value_or(start); ++line)
            if (line >= 1 && line <= int(kinds.size()))
                kinds[size_t(line - 1)] = kind;
    };
    for (const DiffDetails::HunkRecord& hunk : details.getScriptDetails(*script)) {
        // A change colours lines on both sides, an addition only those on the right, and the
        // remaining kind, a deletion, only those on the left.
        if (hunk.kind == QLatin1Char('c')) {
            mark(left, hunk.start0, hunk.end0, DiffLinesModel::CHANGE_BLUE_DIFF);
            mark(right, hunk.start1, hunk.end1, DiffLinesModel::CHANGE_BLUE_DIFF);
        } else if (hunk.kind == QLatin1Char('a')) {
            mark(right, hunk.start1, hunk.end1, DiffLinesModel::ADD_GREEN_DIFF);
        } else {
            mark(left, hunk.start0, hunk.end0, DiffLinesModel::DELETE_RED_DIFF);
        }
    }
    return true;
}

QStringList VisualDiffJob::messageLines(const QByteArray& payload) {
    QString text = PayloadText::toText(payload);
    // CR LF must be replaced before the lone CR; the other way round "a\r\nb" would become
    // "a\n\nb" and show an extra empty row.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\n" splits into "a" and "", and the empty tail is dropped; "a\n\n" keeps one empty line
    // after "a".
    if (lines.last().isEmpty())
        lines.removeLast(); // the end of the last line starts no line of its own
    return lines;
}

bool VisualDiffJob::isBinary(const QByteArray& payload) {
    if (!PayloadText::isUtf8(payload))
        return true;
    return std::any_of(payload.begin(), payload.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test below
        // 0x20, so accented UTF-8 text would count as binary without this cast.
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || u == 0x7f;
    });
}
