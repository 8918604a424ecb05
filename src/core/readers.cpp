/*
 * Builds the reader table on first use, since types register before `main`.
 */
#include "core/readers.h"

namespace ember {

CommandReaders::Table& CommandReaders::table() {
    static Table readers;
    return readers;
}

} // namespace ember
