#pragma once

#include "mqtt/PublishServerJob.h"
#include "utils/lang/LanguageBundle.h"

#include <QObject>
#include <QString>

#include <functional>

// The file work of a publish-server Start, done once for every worker of the run and never on the GUI
// thread: a text file's bytes become the job's template, a backup file is checked and its rows are
// counted. A slow file, or a pipe (a database open blocks on one), holds only this thread, which is
// never waited for; its outcome arrives on the GUI thread while the receiver lives, and not at all
// once it is gone.
class PublishServerSourceReader {
public:
    struct Outcome {
        PublishServerJob job;
        // The box to show instead of starting; empty when the job may run.
        QString error;
    };
    using Done = std::function<void(const Outcome&)>;

    // textFile: the file to read the template from; empty for the backup file the job names.
    static void start(PublishServerJob job, QString textFile, QString timeZone, LanguageBundle::Ptr labels,
                      QObject* receiver, Done done);
    // The same on the calling thread; boxParent holds the database's own failure boxes.
    static Outcome read(PublishServerJob job, const QString& textFile, const QString& timeZone,
                        const LanguageBundle::Ptr& labels, QObject* boxParent);

private:
    static QString readTextFile(PublishServerJob& job, const QString& path);
    static QString countBackupRows(PublishServerJob& job, const QString& timeZone, const LanguageBundle::Ptr& labels,
                                   QObject* boxParent);
};
