// A long choice list whose texts are made as the list shows them. A large
// report has thousands of networks, each one entry of the network choice and of
// both filter bars' presets; the player reads a few of them, and a load would
// otherwise make every entry's text and item each time.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>

namespace zm::shell {

class ChoiceList final : public QAbstractListModel {
public:
    using MakeText = std::function<QString(int row)>;

    explicit ChoiceList(QObject* parent);

    // The list anew: `count` entries, entry `row` reading makeText(row).
    void Reset(int count, MakeText makeText);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int count_ = 0;
    MakeText makeText_;
};

} // namespace zm::shell
