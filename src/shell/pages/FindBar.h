// The find bar under the pages: a city name with completion over every city
// of the report. Enter finds the city's first place (the completion's current
// choice while its list is open), F3 (in the main window) the next; Escape
// closes the bar.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace zm::shell {

class FindBar final : public QWidget {
    Q_OBJECT

public:
    FindBar(QWidget* parent, std::function<void(const QString&)> find);

    // The names the completion offers.
    void SetNames(const QStringList& names);
    // Shows the bar with the name selected, ready for typing.
    void Open();
    // What the last find found, or that it found nothing.
    void SetResult(const QString& text);
    QString Name() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCompleter* completer_;
    std::function<void(const QString&)> find_;
    QLineEdit* edit_;
    QStringListModel* names_;
    QLabel* result_;
};

} // namespace zm::shell
