#include "velisar/window/result_list.h"

#include "velisar/window/finder_texts.h"
#include "velisar/window/velisar_style.h"

namespace velisar {

namespace {

// More than a screenful of the tallest list the window shows.
constexpr int kRowsPerBatch = 50;

} // namespace

ResultList::ResultList(QWidget* parent) : QListWidget(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setToolTip(kQRsultTip);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setStyleSheet(resultListStyleSheet());
    // A wrapped row with this style sheet and font is costly to measure, and
    // a search can list thousands: laid out all at once they kept the list
    // blank for seconds. In batches the first screenful is painted at once
    // and the rest is measured between events.
    setLayoutMode(QListView::Batched);
    setBatchSize(kRowsPerBatch);
}

} // namespace velisar
