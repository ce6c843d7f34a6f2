#pragma once

#include "filetools/vd/VisualDiffJob.h"
#include "handlers/CommandTable.h"
#include "preferences/GuiPreferences.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class DiffLinesModel;
class MyJMenuLanguage;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QSplitter;

// The visual difference window: two texts side by side, one row per line, the deleted, inserted and
// changed lines coloured; two files, or a message payload against a file. The files are read and
// compared on a job thread while the window shows the stage and offers Cancel.
class VisualDiffFrame : public QMainWindow, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "VisualDiffFrame";
    static constexpr const char* _version = "3.0.0";
    static constexpr const char* _releaseDate = "2019/11/28";
    static constexpr const char* _copyrightDate = "2019-2026";
    // Object names of the two sides' lists and of the progress stage line.
    static constexpr const char* LEFT_SIDE_NAME = "vd.leftside";
    static constexpr const char* RIGHT_SIDE_NAME = "vd.rightside";
    static constexpr const char* STAGE_NAME = "vd.stage";

    // File mode.
    explicit VisualDiffFrame(QWidget* parent = nullptr);
    // Message mode: the payload is the first side.
    explicit VisualDiffFrame(const QByteArray& messageData, QWidget* parent = nullptr);
    ~VisualDiffFrame() override;

    void actionPerformed(const ActionEvent& event) override;

    // What tests and the screenshots look at.
    QString leftHeader() const;
    QString rightHeader() const;
    bool isComparing() const { return job_ != nullptr; }
    // Its commands (rows of commandTable(); menu items and the Cancel button carry them as object name).
    const CommandTable& commandTable() const { return commands_; }
    const QString& getFile1() const { return file1ToCompare; }
    const QString& getFile2() const { return file2ToCompare; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class FileChoice;

    void commonInit();
    void setMyLang(const QLocale& locale);
    QString text(const char* key) const;
    void buildMenuBar();
    void buildCommands();
    void addMenuItems(QMenu* menu, const QStringList& layout);
    void performCompare();
    void handleMsgToFile();
    void handleFileToFile();
    void cancelCompare();
    void showLogo();
    void buildProgressBar();
    void handleGetFileName1();
    void handleGetFileName2();
    void openChooser(ActionListener* choice, const char* titleKey);
    void fileChosen(int which, const QString& path, const QString& directory);
    void loadFileDataAndFileData();
    void loadMsgDataAndFileData();
    void startJob(VisualDiffJob::Input input);
    void showStage(VisualDiffJob::Stage stage);
    void jobDone(const VisualDiffJob::Result& result);
    void showData(const VisualDiffJob::Result& result);
    QWidget* createSide(const QString& header, DiffLinesModel* model, QListView*& list, QLabel*& label,
                        const char* listName);
    void handleAbout();
    void showError(const QString& message);
    void saveWindowSettings();
    void dismiss();

    CommandTable commands_;
    GuiPreferences guiDB;
    LanguageBundle::Ptr labels;
    std::optional<QByteArray> messageData;
    QString file1ToCompare;
    QString file2ToCompare;
    QPointer<ShowFileChooserDialog> sfcd;
    std::unique_ptr<FileChoice> firstChoice_;
    std::unique_ptr<FileChoice> secondChoice_;
    QSplitter* jspltp = nullptr;
    QListView* leftSide = nullptr;
    QListView* rightSide = nullptr;
    QLabel* leftLabel_ = nullptr;
    QLabel* rightLabel_ = nullptr;
    MyJMenuLanguage* languages_ = nullptr;
    QWidget* progress_ = nullptr;
    QLabel* stageLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::unique_ptr<VisualDiffJob> job_;
    std::unique_ptr<ActionListener> closeOnAnswer_;
    bool firstPaintReported_ = false;
};
