#pragma once
// TextTableReader: turns one table text asset into rows of text columns.
//
// The table format shared by every table: UTF-8 (a byte-order mark at the
// start is skipped; a UTF-16 or UTF-32 mark switches the decoding); one row
// per line, lines ending at LF, CR or CR LF, the last one needing none; the
// table ends at the end of the text or at the first line of zero
// characters (a line of spaces is a row of one column). Columns are cut at
// every tab (kColumnSeparator), with no quoting and nothing trimmed: a row
// has one column more than it has separators. A versioned file may start
// with one line of kVersionMarker followed by a decimal version.
//
// A loader opens the reader, reads rows until ReadRow answers false and
// closes it; converting the columns is the loader's job (DataColumns.h).
#include "Game/Core/GameScriptClass.h"

class ScriptingMemoryStream;
namespace Game
{
class TableRow;
}
class ScriptingStreamReader;

namespace Game
{
class TextTableReader : public ScriptingObject
{
public:
    static constexpr char16_t kColumnSeparator = u'\t';
    static constexpr const char* kVersionMarker = "#VER";

    ScriptingMemoryStream* m_Stream;
    ScriptingStreamReader* m_Reader;

    ScriptingMemoryStream* get_Stream() { return m_Stream; }
    void set_Stream(ScriptingMemoryStream* stream) { m_Stream = stream; }
    ScriptingStreamReader* get_Reader() { return m_Reader; }
    void set_Reader(ScriptingStreamReader* reader) { m_Reader = reader; }

    // Loads the table text asset `assetName` (kind 5, no folder). A missing
    // asset writes one GameLog.ErrorFormat entry (label, asset name) and
    // answers false with the reader closed.
    bool Open(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The same by resource path; a missing asset logs (path) and answers false.
    bool OpenPath(ScriptingStringPtr path);
    // The next row's columns; false (columns null) when closed, at the end
    // or at the first empty line.
    bool ReadRow(ScriptingListOf<ScriptingStringPtr>*& columns);
    // ReadRow for the loaders: the same rows, cut into `row`'s own buffers
    // (no column list and no string is made); the row holds no columns
    // when the answer is false.
    bool ReadRowInto(TableRow& row);
    // The next line of a plain text file; false when closed or at the end
    // (line null), or for an empty line (line "").
    bool ReadLine(ScriptingStringPtr& line);
    // Only as the first read: true with the version when the first line
    // starts with the marker (a malformed number raises FormatException or
    // OverflowException); otherwise rewinds so that the first line is read
    // again as a row, and answers false with version 0.
    bool ReadVersion(int32_t& version);
    // Forgets the decoder, then the stream; harmless when closed.
    void Close();

private:
    bool OpenBytes(ScriptingArrayOf<uint8_t>* bytes);
};
}  // namespace Game
