#pragma once

#include "preferences/GuiPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QPointer>
#include <QStringConverter>
#include <QWidget>

#include <functional>

class FindReplaceDialog;
class QLabel;
class QMenu;
class MyJTextArea;
class ShowFileChooserDialog;
class SimplePrintableJTextArea;

// A text area ready to use: line-number gutter and status line on request, a right-click menu (cut, copy,
// paste, find, load from file, save to file) and a dispatcher that also serves the toolbar of the window
// holding it (find, replace, wrap, undo, redo, select all, unselect, print). A read-only panel neither offers
// nor obeys a command that changes the text.
//
// A loaded file is read in UTF-8 when it is valid UTF-8, else one byte per character; saving writes the
// text back in the encoding it was read with (UTF-8 when that cannot hold every character) and with the
// file's line ends, so no character is lost. A holder of payload bytes loads and saves them itself.
class MyJPanelForJTA : public QWidget, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "MyJPanelForJTA";
    static constexpr const char* POPUP_NAME = "textpanel.popup";
    static constexpr const char* STATUS_LINE_NAME = "textpanel.statusline";

    MyJPanelForJTA(bool readOnly, bool showLineNumbers, bool showStatusLine, LanguageBundle::Ptr labels,
                   const QString& settingsClass, QWidget* parent);
    ~MyJPanelForJTA() override;

    MyJTextArea* getMyJTA() const { return myJTA_; }
    void setLineWrap(bool wrap);
    // Mouse events of the area go to the filter first.
    void addMouseListenerToJTA(QObject* filter);

    void actionPerformed(const ActionEvent& event) override;
    void handleLoadFromDisk();
    void handleSaveToDisk();
    void handlePrint();
    void addPopup();

    // What the chooser callbacks do with the approved file; false after a failure, which was shown.
    bool loadFile(const QString& path);
    // A holder that keeps a loaded file's bytes itself (a message payload) takes the approved file here
    // instead of having its text inserted; it shows its own failures and answers whether it loaded.
    using FileLoader = std::function<bool(const QString& path)>;
    void setFileLoader(FileLoader loader) { fileLoader_ = std::move(loader); }
    // Such a holder also gives the bytes Save to File writes, so an unedited payload is saved as it came.
    using FileBytes = std::function<QByteArray()>;
    void setFileBytes(FileBytes bytes) { fileBytes_ = std::move(bytes); }
    bool saveFile(const QString& path);

    // Decoding and encoding of text files (see the class comment).
    struct FileText {
        QString text;
        bool utf8 = true;
        QString lineSeparator = "\n";
    };
    static FileText decode(const QByteArray& bytes);
    static QByteArray encode(const QString& text, bool utf8);

    class Load_FC : public ActionListener {
    public:
        explicit Load_FC(MyJPanelForJTA* panel) : panel_(panel) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MyJPanelForJTA* panel_;
    };
    class Save_FC : public ActionListener {
    public:
        explicit Save_FC(MyJPanelForJTA* panel) : panel_(panel) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MyJPanelForJTA* panel_;
    };

private:
    void openFindReplace(bool replaceTab);
    void showError(const QString& text);

    bool readOnly_;
    LanguageBundle::Ptr labels_;
    QPointer<QWidget> myParent_;
    QLabel* statusLine_ = nullptr;
    MyJTextArea* myJTA_ = nullptr;
    QMenu* popup_ = nullptr;
    GuiPreferences gpDB_;
    QPointer<FindReplaceDialog> frD_;
    QPointer<ShowFileChooserDialog> sfcd_;
    QPointer<SimplePrintableJTextArea> printable_;
    Load_FC loadFC_{this};
    Save_FC saveFC_{this};
    bool fileUtf8_ = true;
    FileLoader fileLoader_;
    FileBytes fileBytes_;
};
