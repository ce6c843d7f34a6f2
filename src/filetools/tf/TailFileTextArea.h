#pragma once

#include "filetools/tf/FileFollower.h"
#include "utils/gui/dialogs/FindDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

class QLabel;

// The text of one tail-file tab: the file's present content, then, every 500 ms, what was appended,
// following the file by name through truncation and rotation. Each step reads at most READ_BUDGET bytes;
// while more is waiting the next step runs as soon as the event loop is free, so a burst never freezes
// the window. The area keeps MAX_LINES lines (the oldest go; during a burst up to TRIM_SLACK more).
// Read-only; GUI thread only.
class TailFileTextArea : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "TailFileTextArea";
    static constexpr int POLL_MS = 500;
    static constexpr qint64 READ_BUDGET = 128 * 1024;
    static constexpr int MAX_LINES = 50000;
    // Lines beyond the limit allowed while a burst goes on, so the oldest go in few large removals.
    static constexpr int TRIM_SLACK = MAX_LINES / 10;
    // A larger file opens at its last part: the area could not keep more lines anyway.
    static constexpr qint64 INITIAL_TAIL_BYTES = qint64(MAX_LINES) * 256;

    // Throws IOException when the file cannot be followed (missing, not a regular file, unreadable).
    TailFileTextArea(const QString& completeFileName, QLabel* statusLine, LanguageBundle::Ptr labels, QWidget* parent);
    ~TailFileTextArea() override;

    void doWork();
    void closeFile();
    void findText(bool isNew);
    void caretUpdate();
    void selectAllText();
    void unSelectText();
    bool getFollowFile() const { return _followFile; }
    void setFollowFile(bool follow) { _followFile = follow; }
    void setNowShowing(bool showing) { nowShowing = showing; }
    bool isNowShowing() const { return nowShowing; }
    const QString& getCompleteFileName() const { return _completeFileName; }
    const QString& getName() const { return _name; }
    void setCompleteFileName(const QString& path);
    bool getLineWrap() const { return lineWrapMode() != NoWrap; }
    void setLineWrap(bool wrap);
    QString getStatusText() const { return statusText_; }
    bool isStopped() const { return _stopPlease; }
    // Lines received since opening, also those the line limit has dropped since.
    qint64 linesReceived() const { return linesReceived_; }

    // One read step, as the timer runs it.
    void pollOnce();

private:
    class FindAnswer;
    void append(const QString& text, bool moreWaiting);
    // Removes the oldest lines; answers the characters removed.
    int dropFirstLines(int lines);
    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }
    void onFindOk();
    void onFindCancel();

    QWidget* parent_;
    QPointer<QLabel> statusLine;
    LanguageBundle::Ptr labels;
    QString _completeFileName;
    QString _name;
    FileFollower follower_;
    QTimer activityMonitor;
    bool catchUpQueued_ = false;
    bool nowShowing = false;
    bool _followFile = true;
    bool _stopPlease = false;
    qint64 linesReceived_ = 0;
    int currentFindPosition = 0;
    QString searchString;
    QPointer<FindDialog> fd;
    FindAnswer* findAnswer_;
    QString statusText_;
};
