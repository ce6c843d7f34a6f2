#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// Reads the two sides of a visual difference and compares them on a thread of its own; what it reports
// arrives on the GUI thread through the receiver, and not at all once the receiver is gone. Deleting the
// job cancels it and waits for its thread, which a raised cancel flag ends within milliseconds.
class VisualDiffJob {
public:
    // The first side: a file, or a message payload (decoded by the payload text rule).
    struct Input {
        QString file1;
        std::optional<QByteArray> message;
        QString file2;
    };
    enum class Stage { ReadingFirst, ReadingSecond, Comparing };
    struct Result {
        QStringList lines1, lines2;
        std::vector<int> kinds1, kinds2;
        bool equal = false;
        bool cancelled = false;
        QString error;       // a side could not be read
        int errorNumber = 0; // the system's reason for it, when known
    };
    using StageCallback = std::function<void(Stage)>;
    using DoneCallback = std::function<void(const Result&)>;

    VisualDiffJob(Input input, QObject* receiver, StageCallback onStage, DoneCallback onDone);
    ~VisualDiffJob();
    VisualDiffJob(const VisualDiffJob&) = delete;
    VisualDiffJob& operator=(const VisualDiffJob&) = delete;

    void cancel() { cancel_ = true; }

    // The kinds of every line of both sides (DiffLinesModel's kinds); false when the texts are equal.
    // Throws DiffCancelled when the flag is raised during the search.
    static bool compareData(const QStringList& lines1, const QStringList& lines2, std::vector<int>& left,
                            std::vector<int>& right, const std::atomic<bool>* cancel = nullptr);
    // A payload as lines: the payload text rule, lines ended by LF, CR or CR LF, the ends left out.
    static QStringList messageLines(const QByteArray& payload);
    // Whether the payload is not plain text (not UTF-8, or control characters besides tab and line ends).
    static bool isBinary(const QByteArray& payload);

private:
    void run(const Input& input);
    void post(std::function<void()> call);

    QPointer<QObject> receiver_;
    StageCallback onStage_;
    DoneCallback onDone_;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};
