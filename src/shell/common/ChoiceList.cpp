// The choice list whose texts are made as the list shows them.
#include "shell/common/ChoiceList.h"

namespace zm::shell {

ChoiceList::ChoiceList(QObject* parent) : QAbstractListModel(parent) {}

void ChoiceList::Reset(int count, MakeText makeText) {
    beginResetModel();
    count_ = count;
    makeText_ = std::move(makeText);
    endResetModel();
}

int ChoiceList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant ChoiceList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return makeText_(index.row());
}

} // namespace zm::shell
