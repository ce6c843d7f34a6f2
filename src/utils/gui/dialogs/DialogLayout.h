#pragma once

#include <QLayout>
#include <QList>

// A form layout of label and field pairs in the order added (even index: label, odd index: field): labels in
// a column as wide as the widest label plus the gap (or a fixed divider), fields filling the rest.
class DialogLayout : public QLayout {
    Q_OBJECT
public:
    DialogLayout() : DialogLayout(10, 5) {}
    DialogLayout(int hGap, int vGap) : m_hGap(hGap), m_vGap(vGap) {}
    ~DialogLayout() override;

    int getDivider() const { return m_divider; }
    // The divider in use: the fixed one, else the widest label plus the gap.
    int getDivider(const QRect& unused) const;
    int getHGap() const { return m_hGap; }
    int getVGap() const { return m_vGap; }
    // Kept only when above 0.
    void setDivider(int divider);
    QString toString() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return sizeHint(); }
    void setGeometry(const QRect& rect) override;

private:
    int computedDivider() const;

    int m_divider = -1;
    int m_hGap = 10;
    int m_vGap = 5;
    QList<QLayoutItem*> items_;
};
