#pragma once

namespace vyn {

// What a login record is read and written as: its nested `Json` form where the wire differs from the record
// (a flag that defaults to false, kinds derived from codes), otherwise the record itself.
template <typename Record>
struct JsonForm {
    using type = Record;
    static const Record& of(const Record& record) { return record; }
    static Record record(type form) { return form; }
};

template <typename Record>
requires requires {
    typename Record::Json;
}
struct JsonForm<Record> {
    using type = typename Record::Json;
    static type of(const Record& record) { return type::of(record); }
    static Record record(const type& form) { return form.record(); }
};

}  // namespace vyn
