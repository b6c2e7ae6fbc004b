// The AIC map page's memo (Memo3): the map lines put into it when it is first
// shown after a load, each line knowing its city, a city's line selected for
// the city finder in the map as it stands (the player may have typed into it),
// and the player's edits read back into the pages for printing.
#pragma once

#include "facts/TurnFacts.h"
#include "pages/Pages.h"

#include <QObject>

class QPlainTextEdit;

namespace zm::shell {

class AicMapEditor final : public QObject {
public:
    // Shows and reads back `pages.Memo3`, which the main window holds; the
    // facts' rows say which city each line of the map was written for.
    AicMapEditor(QPlainTextEdit& memo3, Pages& pages, const TurnFacts& facts);

    // The pages were filled afresh: the map goes into the memo when it is next
    // shown (at once if it is shown now).
    void PagesFilled();
    // Selects the line of the city (its index in the facts) wherever the
    // player's edits have moved it, and shows it in the middle of the memo;
    // false when the player deleted it.
    bool SelectCity(int city);
    // The player's edits of the memo, if any, into the pages' map lines.
    void ReadEdits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillMemo3();

    QPlainTextEdit& Memo3;
    Pages& pages_;
    const TurnFacts& facts_;
    // The map lines are put into Memo3 when it is first shown after a load: a
    // document of 30,000 lines takes longer to build than the load itself,
    // and the load shows the first page. Until then pages_.Memo3 is the map.
    bool memo3Stale_ = false;
};

} // namespace zm::shell
