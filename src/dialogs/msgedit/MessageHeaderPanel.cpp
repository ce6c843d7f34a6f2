/*
 * Lays out the header values of one message as label and control rows, fills them from a header
 * object and reads them back into a new one. The constructor creates the controls and addRow
 * places them in call order; setMHData then loads them, and getMHData collects them again. Changes
 * in the three combo boxes run through changed() to the owning dialog, but only once setMHData has
 * raised watchFields_. In the true/false boxes position 0 means true and 1 means false, and
 * loading and reading both depend on that order.
 */
#include "dialogs/msgedit/MessageHeaderPanel.h"

#include "dialogs/msgedit/MasterEdit_JD.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

MessageHeaderPanel::MessageHeaderPanel(bool allFields, QString timeZone, LanguageBundle::Ptr labels,
                                       MasterEdit_JD* parent)
    : QGroupBox(parent), allFields_(allFields), timeZone_(std::move(timeZone)), labels_(std::move(labels)),
      parent_(parent) {
    const Qt::LayoutDirection direction = QLocale().textDirection();
    setLayoutDirection(direction);
    setTitle(QStringLiteral(" ") + labels_->getString(QStringLiteral("lbl.messageheadervalues")) + QStringLiteral(" "));
    new QGridLayout(this);
    const QStringList trueFalse{labels_->getString(QStringLiteral("dialog.true")),
                                labels_->getString(QStringLiteral("dialog.false"))};
    QStringList qos;
    for (int i = 0; i < 3; ++i)
        qos << qosText(i, *labels_, direction);
    dataLength = readOnlyField(7, true);
    duplicate = readOnlyField(7, false);
    duplicate->setText(trueFalse[1]);
    messageId = readOnlyField(7, true);
    // The third argument is the entry selected at the start: position 1 is false in a true/false
    // box, and QoS 1 in the QoS box.
    mutable_CB = new MyJComboBox(trueFalse, this, 1, QSize(60, 25), this);
    qos_CB = new MyJComboBox(qos, this, 1, QSize(110, 25), this);
    widenToEntries(qos_CB);
    retained_CB = new MyJComboBox(trueFalse, this, 1, QSize(60, 25), this);
    receivedDate = readOnlyField(10, false);
    receivedTime = readOnlyField(10, false);
    topicString = readOnlyField(45, false);
    // With allFields_ false these rows are still created and only hidden, so setMHData and
    // getMHData can use them without null checks and their values survive the round trip.
    addRow("tp.datalength", dataLength, allFields_);
    addRow("cb.duplicate", duplicate, allFields_);
    addRow("pane.messageid", messageId, allFields_);
    addRow("lbl.mutable", mutable_CB, true);
    addRow("cb.qualityofservice", qos_CB, true);
    addRow("cb.retained", retained_CB, true);
    addRow("pane.receiveddate", receivedDate, allFields_);
    addRow("pane.receivedtime", receivedTime, allFields_);
    addRow("dialog.topicstring", topicString, allFields_);
    for (MyJComboBox* box : {mutable_CB, qos_CB, retained_CB})
        connect(box, &QComboBox::currentIndexChanged, this, [this](int) { changed(); });
}

QString MessageHeaderPanel::qosText(int qos, const LanguageBundle& labels, Qt::LayoutDirection direction) {
    // The level indexes this array directly, so it must be 0, 1 or 2. For level 1 the result is
    // "(1) " followed by the text, or the text followed by " (1)" from right to left.
    static const char* keys[] = {"qos.atmostonce", "qos.atleastonce", "qos.exactlyonce"};
    const QString text = labels.getString(QString::fromLatin1(keys[qos]));
    if (direction == Qt::RightToLeft)
        return text + QStringLiteral(" (%1)").arg(qos);
    return QStringLiteral("(%1) ").arg(qos) + text;
}

void MessageHeaderPanel::widenToEntries(MyJComboBox* box) {
    // The designed 110 pixels cut the longest QoS entry off in most fonts.
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    const QSize preferred = box->sizeHint();
    // If the longest entry measures 130 pixels and the preferred width is 110, the box becomes 170
    // wide; a preferred width that is already larger stays. The height is never touched.
    box->setPreferredSize(QSize(qMax(preferred.width(), widest + 40), preferred.height()));
}

QLineEdit* MessageHeaderPanel::readOnlyField(int columns, bool trailing) {
    auto* field = new QLineEdit(this);
    field->setReadOnly(true);
    field->setAlignment(trailing ? Qt::AlignTrailing | Qt::AlignVCenter : Qt::AlignLeading | Qt::AlignVCenter);
    // The width is counted in digits of the field's own font: seven columns at 8 pixels a digit
    // give 7 * 8 + 12 = 68 pixels.
    field->setMinimumWidth(QFontMetrics(field->font()).horizontalAdvance(u'0') * columns + 12);
    return field;
}

void MessageHeaderPanel::addRow(const char* key, QWidget* control, bool shown) {
    // The cast needs the grid that the constructor installs before its first addRow call. Hidden
    // rows take a row number too.
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* label = new QLabel(labels_->getLabel(QString::fromLatin1(key)), this);
    grid->addWidget(label, row_, 0);
    grid->addWidget(control, row_, 1, Qt::AlignLeading);
    label->setVisible(shown);
    control->setVisible(shown);
    ++row_;
}

void MessageHeaderPanel::changed() {
    if (watchFields_ && parent_)
        parent_->notifyDirty();
}

void MessageHeaderPanel::setMHData(const MessageHeaderAndPropertyOnly& header) {
    dataLength->setText(QString::number(header.getDataLength()));
    messageId->setText(QString::number(header.getId()));
    qos_CB->setCurrentIndex(header.getQoS());
    duplicate->setText(
        labels_->getString(header.isDuplicate() ? QStringLiteral("dialog.true") : QStringLiteral("dialog.false")));
    mutable_CB->setCurrentIndex(header.isMutable() ? 0 : 1);
    retained_CB->setCurrentIndex(header.isRetained() ? 0 : 1);
    receivedDate->setText(header.getReceivedDate());
    receivedTime->setText(header.getReceivedTime());
    topicString->setText(header.getTopicString());
    // Raised last, so that the index changes made above during the first load do not count as
    // edits by the user. Nothing lowers it again.
    watchFields_ = true;
}

MessageHeaderAndPropertyOnly MessageHeaderPanel::getMHData() const {
    MessageHeaderAndPropertyOnly header(timeZone_);
    bool ok = false;
    // A blank or non-numeric id, such as the empty field before the first setMHData, is read as 0.
    const int id = messageId->text().trimmed().toInt(&ok);
    header.setId(ok ? id : 0);
    header.setQoS(qos_CB->currentIndex());
    // The flag is recovered by comparing the shown word, so it must come from the same language
    // bundle that setMHData and the constructor used.
    header.setDuplicate(duplicate->text() == labels_->getString(QStringLiteral("dialog.true")));
    header.setMutable(mutable_CB->currentIndex() == 0);
    header.setRetained(retained_CB->currentIndex() == 0);
    header.setReceivedDate(receivedDate->text().trimmed());
    header.setReceivedTime(receivedTime->text().trimmed());
    header.setTopicString(topicString->text().trimmed());
    return header;
}
