#pragma once

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QToolBar;
class XmlViewerPanel;

// In a subfolder of its own: it is built around the XML viewer panel, and panels use the dialogs of
// utils/gui/dialogs, so this dialog stands above both.
//
// Shows XML text as a read-only tree with an attribute table. Copy, find, expand and collapse act on the
// tree; "Format XML" indents the text and, when it is well-formed, closes the dialog and sends
// "FormattedXML" to the callback, which reads getFormattedXML. Text that is not well-formed is reported
// while the dialog stays open. Window-modal: the owner takes no input while it is shown.
class XMLTreeDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "XMLTreeDialog";
    static constexpr const char* FORMATTED_XML = "FormattedXML";

    explicit XMLTreeDialog(QWidget* owner, const QString& title = QString());

    void setData(const QString& xml);
    void setCallBackListener(ActionListener* listener) { al = listener; }
    // The indented text, made when "Format XML" succeeded; empty before or after a failure.
    QString getFormattedXML() const { return formattedXml_; }
    void actionPerformed(const ActionEvent& event) override;
    void dialogCleanUp();
    void setMyLang(const QLocale& locale);

    // Object names of the viewer and of the tool bar above it.
    static constexpr const char* VIEWER_NAME = "xmltree.viewer";
    static constexpr const char* TOOLBAR_NAME = "xmltree.toolbar";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void formatXml();
    void showFailure(const QString& text);

    QToolBar* bar = nullptr;
    QString xmlData;
    QString formattedXml_;
    XmlViewerPanel* xmlv = nullptr;
    ActionListener* al = nullptr;
    LanguageBundle::Ptr labels;
};
