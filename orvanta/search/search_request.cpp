/*
 * Tests a verse's juz against the scope a search request picked, reading the juz and the request's
 * bounds as numbers.
 */
#include "orvanta/search/search_request.h"

#include "common/numeric_value.h"

namespace orvanta {

bool InScope(const SearchRequest& request, QStringView juzNo) {
    const double juz = common::numericValue(juzNo);
    switch (request.Scope) {
    case SearchScope::WholeMushaf:
        // Even the whole Mushaf leaves out a juz whose text reads as 0, as a non-number does.
        return juz >= 1;
    case SearchScope::OneJuz:
        return common::numericValue(request.Combo1) == juz;
    case SearchScope::JuzRange:
        return common::numericValue(request.Combo2) <= juz &&
               common::numericValue(request.Combo3) >= juz;
    }
    return false;
}

} // namespace orvanta
