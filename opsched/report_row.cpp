/*
 * Buffers a row in a fixed block and writes it to the target when the row ends, the block fills,
 * the stream is flushed or the object is destroyed.
 */
#include "opsched/report_row.h"

namespace opsched {

ReportRow::Block::Block() { setp(chars.data(), chars.data() + chars.size()); }

void ReportRow::Block::PassOn() {
  target->write(pbase(), pptr() - pbase());
  setp(chars.data(), chars.data() + chars.size());
}

ReportRow::Block::int_type ReportRow::Block::overflow(int_type c) {
  PassOn();
  // The full block has already been emptied, so the character that did not fit goes first into the
  // fresh one.
  if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

int ReportRow::Block::sync() {
  PassOn();
  return 0;
}

ReportRow::ReportRow(std::ostream& target) : stream_(&block_) { block_.target = &target; }

// A row left unended is still written.
ReportRow::~ReportRow() { block_.PassOn(); }

void ReportRow::End() {
  stream_.put('\n');
  block_.PassOn();
}

}  // namespace opsched
