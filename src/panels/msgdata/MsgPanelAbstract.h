#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

class MyJPanelForJTA;

// Base of the panels that show a payload as text. The bytes given to setMessageData come back from
// getMessageData untouched while the text is as it was loaded (also after edits undone), so a payload
// that is not valid text (or has mixed line ends) survives a header-only edit; an edited text is
// encoded by the one payload text rule, each untouched line keeping its own line end. A file loaded
// through the text area becomes the payload the same way: its bytes exactly. Save to File writes
// what getMessageData hands back.
class MsgPanelAbstract : public QWidget, public ActionListener {
    Q_OBJECT
public:
    using NotifyDirty = std::function<void()>;

    MsgPanelAbstract(NotifyDirty notifyDirty, LanguageBundle::Ptr labels, QWidget* parent);

    virtual void setMessageData(const QByteArray& bytes);
    virtual QByteArray getMessageData() const;
    // Makes the bytes the payload as a change (a file loaded, the hex view's edit): handed back exactly
    // until the text is edited.
    void replaceMessageData(const QByteArray& bytes);
    // Whether the payload's bytes were valid UTF-8: an edited text is written in the same encoding
    // where it still fits (PayloadText).
    bool isSourceUtf8() const { return originalUtf8_; }
    virtual void setDefaultValues();
    virtual void setWrapText(bool on);
    // Makes the file's bytes the payload (a change); false after a failure, which was shown in a box.
    bool loadPayloadFile(const QString& path);
    void actionPerformed(const ActionEvent& event) override;

    MyJPanelForJTA* getMyJPanelForJTA() const { return mjpJTA_; }
    bool isDirty() const;

    // The most an MQTT packet's remaining length can count, so no payload can be longer.
    static constexpr qint64 MAX_PAYLOAD = 268435455;

protected:
    // Builds the text area; called once by each subclass constructor.
    void createTextArea(bool showLineNumbers, bool withPopup, const QString& logName);

private:
    void textChanged();
    void showError(const QString& text);

    NotifyDirty notifyDirty_;
    LanguageBundle::Ptr labels_;
    MyJPanelForJTA* mjpJTA_ = nullptr;
    QString logName_;
    QByteArray original_;
    bool originalUtf8_ = true;
    bool watchFields_ = false;
    bool dirty_ = false;
    bool edited_ = false; // the text was changed since original_ was set (perhaps back again)
};
