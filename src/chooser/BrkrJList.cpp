/*
 * Shows the profiles of one group as a plain single-selection list over a sorted model. Both
 * constructors go through init, and lookups by name walk the model from the top, so the first
 * match wins. The preferred height follows the number of rows, and every insertion or removal
 * makes the layout ask for it again.
 */
#include "chooser/BrkrJList.h"

#include "chooser/BrkrListRenderer.h"
#include "db/BrokerInfoDB.h"
#include "objects/TolvexConstants.h"

#include <QPalette>

BrkrJList::BrkrJList(int maxWidth, QWidget* parent) : QListView(parent), model_(new Model(this)), maxWidth_(maxWidth) {
    init();
}

BrkrJList::BrkrJList(BrokerInfoDB* biDB, const QString& groupName, int maxWidth, QWidget* parent)
    : BrkrJList(maxWidth, parent) {
    QList<BrokerProfileObject> profiles;
    // Profiles with an empty name get no row, as selecting and removing go by name alone.
    for (const BrokerProfileObject& p : biDB->getBrokersInGroup(groupName))
        if (!p.brkrProfileName.isEmpty())
            profiles << p;
    model_->addAll(profiles);
}

void BrkrJList::init() {
    setModel(model_);
    // The renderer finds its list through parent(), so it must be created with this list as
    // parent; that also settles ownership, which a view does not take over.
    setItemDelegate(new BrkrListRenderer(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setIconSize(QSize(16, 16));
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, TolvexConstants::SLECTION_COLOR);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(pal);
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { updateGeometry(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { updateGeometry(); });
}

QSize BrkrJList::sizeHint() const {
    // The list shows every profile; the dock's scroll area scrolls.
    const int rows = model_->getSize();
    // With a font 16 pixels high a row counts 20, so five profiles ask for 5 * 20 + 4 = 104
    // pixels, while an empty list still asks for 24.
    const int rowHeight = std::max(18, fontMetrics().height() + 4);
    return QSize(maxWidth_, rows == 0 ? 24 : rows * rowHeight + 4);
}

std::optional<BrokerProfileObject> BrkrJList::selectedProfile() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty() || rows.first().row() >= model_->getSize())
        return std::nullopt;
    return model_->getElementAt(rows.first().row());
}

bool BrkrJList::selectProfile(const QString& name) {
    for (int i = 0; i < model_->getSize(); ++i)
        if (model_->getElementAt(i).brkrProfileName == name) {
            const QModelIndex index = model_->index(i, 0);
            setCurrentIndex(index);
            scrollTo(index);
            return true;
        }
    return false;
}

bool BrkrJList::removeProfile(const QString& name) {
    for (int i = 0; i < model_->getSize(); ++i)
        if (model_->getElementAt(i).brkrProfileName == name)
            return model_->remove(i);
    return false;
}
