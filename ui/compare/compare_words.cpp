/*
 * Fills a CompareWords from a catalogue and lists the source texts that the fill looks up in the
 * compare context. Most words are found by their source text under compare_context. The caption
 * and the two messages go through shown_text instead, and the rule sets' tab caption comes from
 * the "print" context. The direction follows the catalogue's language. Any text added to `of`
 * under compare_context must also be added to compare_source_texts, or that list no longer covers
 * it.
 */
#include "ui/compare/compare_words.h"

#include "language/pay_texts.h"
#include "print/qt_text.h"
#include "print/rule_set_text.h"
#include "ui/compare/compare_window.h"
#include "ui/form_language.h"

namespace ui {

CompareWords CompareWords::of(const language::Catalogue& catalogue) {
    namespace arabic = compare_arabic;
    // Captures the catalogue by reference, so it is used only while `of` runs; the struct itself
    // keeps its own Catalogue member.
    const auto text = [&catalogue](std::string_view source) {
        return catalogue.text(compare_context, source);
    };
    // Designated initialisers must follow the fields' declaration order. axis_captions starts
    // empty and is filled by the loop below.
    CompareWords words{
        .catalogue = catalogue,
        .caption = shown_text(catalogue, print::qt_text(compare_caption)),
        .close = text(arabic::close),
        .table_name = text(arabic::table_name),
        .left_out_note = text(arabic::left_out_note),
        .not_an_item_note = text(arabic::not_an_item_note),
        .cannot_compare = shown_text(catalogue, print::qt_text(cannot_compare_text)),
        .nothing_to_compare = shown_text(catalogue, print::qt_text(nothing_to_compare_text)),
        .axis_captions = {},
        .children = text(arabic::children),
        .dependents = text(arabic::dependents),
        .monthly_difference = text(arabic::monthly_difference),
        .annual_difference = text(arabic::annual_difference),
        .own_row = text(arabic::own_row),
        .amount = text(arabic::amount),
        .difference = text(arabic::difference),
        .in_effect = text(arabic::in_effect),
        .previous = text(arabic::previous),
        .rules_description = text(arabic::rules_description),
        .rules_tab = catalogue.text("print", print::rules_caption),
        .direction =
            language::is_right_to_left(catalogue.language()) ? Qt::RightToLeft : Qt::LeftToRight,
    };
    // Index i follows the order of pay::all_compare_axes, which is what axis_caption's cast of the
    // axis to an index relies on.
    for (std::size_t i = 0; i < words.axis_captions.size(); ++i) {
        words.axis_captions[i] = text(arabic::axis_captions[i]);
    }
    return words;
}

// Uses the catalogue held in the struct, so the words can still translate pay/ texts after the
// catalogue given to `of` is gone.
QString CompareWords::pay_text(std::string_view arabic) const {
    return language::pay_text(catalogue, arabic);
}

// Leaves out caption, cannot_compare, nothing_to_compare and rules_tab, which `of` does not look
// up in the compare context.
std::vector<std::string_view> compare_source_texts() {
    namespace arabic = compare_arabic;
    std::vector<std::string_view> texts{arabic::close,
                                        arabic::table_name,
                                        arabic::left_out_note,
                                        arabic::not_an_item_note,
                                        arabic::children,
                                        arabic::dependents,
                                        arabic::monthly_difference,
                                        arabic::annual_difference,
                                        arabic::own_row,
                                        arabic::amount,
                                        arabic::difference,
                                        arabic::in_effect,
                                        arabic::previous,
                                        arabic::rules_description};
    // The axis captions come last, in axis order, after the fourteen single texts.
    texts.insert(texts.end(), arabic::axis_captions.begin(), arabic::axis_captions.end());
    return texts;
}

}  // namespace ui
