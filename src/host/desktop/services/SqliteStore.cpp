#include "host/desktop/services/SqliteStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "host/desktop/Fatal.h"
#include "host/desktop/Owned.h"

namespace dunmarrow::desktop {
namespace {

namespace fs = std::filesystem;

constexpr auto logSuffix = "-wal";
/// The files that SQLite may keep beside a database: its log, the log's index and a rollback journal.
constexpr const char* companionSuffixes[]{logSuffix, "-shm", "-journal"};

struct SqliteError {
    int code;
    std::string message;

    /// As opposed to a disk that is full, busy or failing, where the file itself may be sound.
    bool meansUnreadableFile() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
    }

    /// SQLite says "full" for ENOSPC alone. A quota or a bound on a file's size fails a write as a plain I/O error,
    /// and the errno behind that is not kept.
    bool mayMeanNoRoom() const { return code == SQLITE_FULL || code == SQLITE_IOERR; }
};

bool isThere(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// 0 for a file that is not there.
std::uintmax_t lengthOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t length = fs::file_size(path, error);
    return error ? 0 : length;
}

std::uint32_t bigEndianAt(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// SQLite takes a log whose header does not check for an empty one, and so loses every commit in it without a word.
/// It writes the header whole before any frame, so that a kill never leaves such a log: only damage does.
bool logHeaderIsDamaged(const std::string& path) {
    constexpr std::uint32_t magic = 0x377f0682;
    // The header's last 8 bytes are two sums over the words before them.
    constexpr std::size_t summedBytes = 24;
    constexpr std::size_t headerBytes = 32;

    std::ifstream log(path + logSuffix, std::ios::binary);
    // One byte more than the header: a log without frames loses nothing.
    unsigned char header[headerBytes + 1];
    if (!log.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    const std::uint32_t found = bigEndianAt(header);
    if ((found & ~1U) != magic) return true;

    // The magic number's lowest bit names the byte order of the summed words.
    const bool bigEndianWords = (found & 1U) != 0;
    const auto wordAt = [&](std::size_t at) {
        const std::uint32_t word = bigEndianAt(header + at);
        return bigEndianWords ? word : __builtin_bswap32(word);
    };
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (std::size_t at = 0; at < summedBytes; at += 8) {
        first += wordAt(at) + second;
        second += wordAt(at + 4) + first;
    }
    return first != bigEndianAt(header + summedBytes) || second != bigEndianAt(header + summedBytes + 4);
}

/// A file that another user made, or one made read-only, is no damage: it must stay where it is.
void refuseForbidden(const std::string& path) {
    for (const std::string& file : {path, path + logSuffix}) {
        const int opened = open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (opened >= 0) {
            close(opened);
        } else if (errno == EACCES || errno == EPERM || errno == EROFS) {
            throw Fatal("cannot open " + file + ": " + std::strerror(errno));
        }
    }
}

/// 0 once moved, or the error: EEXIST when `to` is taken, as it may have been since it was found free.
int moveUnlessTaken(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // NFS knows no such rename, but a link is never made over another file either.
    if (errno == EINVAL && link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0) return 0;
    return errno;
}

/// Moves the files of `path` with these suffixes to `refuge`, or, when one of the new names is taken, none of them.
/// Throws `std::system_error` when a file cannot be moved.
bool moveTogether(const std::string& path, const std::vector<const char*>& suffixes, const std::string& refuge) {
    const auto fail = [](int error) { throw std::system_error(error, std::generic_category()); };
    for (std::size_t moved = 0; moved < suffixes.size(); ++moved) {
        const int error = moveUnlessTaken(path + suffixes[moved], refuge + suffixes[moved]);
        if (error == 0) continue;
        if (error != EEXIST) fail(error);
        while (moved-- > 0) {
            if (const int back = moveUnlessTaken(refuge + suffixes[moved], path + suffixes[moved])) fail(back);
        }
        return false;
    }
    return true;
}

}  // namespace

/// Every operation throws `SqliteError`.
class SqliteStore::Connection {
public:
    explicit Connection(const std::string& path) : path_(path) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open(path.c_str(), &database);
        database_.reset(database);
        check(result);
        // Until it has been read, closing must not write to the file: it may be one to set aside.
        mergeLogOnClose(false);
        // An exclusive connection needs no shared-memory file, so it opens on a full disk too.
        execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL");
    }

    Values readAll(const OwnValues& isOwn) {
        if (logHeaderIsDamaged(path_)) throw SqliteError{SQLITE_CORRUPT, "its log is damaged"};
        Values values;
        if (step(prepare("SELECT 1 FROM sqlite_schema").get())) {
            const Statement rows = prepare("SELECT key, value FROM store");
            while (step(rows.get())) {
                values.emplace_hint(values.end(), column(rows.get(), 0), column(rows.get(), 1));
            }
        }
        checkLength();
        if (isOwn && !isOwn(values)) throw SqliteError{SQLITE_NOTADB, "it was written with another key"};
        mergeLogOnClose(true);
        fold();
        return values;
    }

    /// Copies what the log holds into the file, and empties the log. False when the file could not take it, as on a
    /// full disk: the log then keeps it all.
    bool fold() {
        return sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
               SQLITE_OK;
    }

    void write(const Changes& changes) {
        if (!erase_) prepareToWrite();
        try {
            execute("BEGIN");
            for (const auto& [key, value] : changes) {
                sqlite3_stmt* statement = value ? put_.get() : erase_.get();
                sqlite3_reset(statement);
                bind(statement, 1, key);
                if (value) bind(statement, 2, *value);
                step(statement);
            }
            execute("COMMIT");
        } catch (const SqliteError&) {
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // A fold takes no room while the file has every page already: one that would grow it must come while there
        // may still be room, before the log fills the disk.
        if (outgrowsFile()) fold();
    }

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    /// SQLite reads the missing end of a page as zeros, which loses values without a word.
    /// A file with a log may be half merged, and the log then has the rest.
    void checkLength() {
        const Statement pageSize = prepare("PRAGMA page_size");
        step(pageSize.get());
        if (lengthOf(path_ + logSuffix) == 0 && lengthOf(path_) % sqlite3_column_int(pageSize.get(), 0) != 0) {
            throw SqliteError{SQLITE_CORRUPT, "the file is cut short"};
        }
    }

    void prepareToWrite() {
        execute("PRAGMA journal_mode = WAL");
        execute("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        put_ = prepare("INSERT OR REPLACE INTO store VALUES (?, ?)");
        erase_ = prepare("DELETE FROM store WHERE key = ?");
        pageCount_ = prepare("PRAGMA page_count");
        const Statement pageSize = prepare("PRAGMA page_size");
        step(pageSize.get());
        pageBytes_ = sqlite3_column_int64(pageSize.get(), 0);
        mergeLogOnClose(true);
    }

    /// Whether the store has more pages than the file holds.
    bool outgrowsFile() {
        step(pageCount_.get());
        const sqlite3_int64 pages = sqlite3_column_int64(pageCount_.get(), 0);
        // Until then it holds a read transaction, which no fold may pass.
        sqlite3_reset(pageCount_.get());
        return static_cast<std::uintmax_t>(pages * pageBytes_) > lengthOf(path_);
    }

    void mergeLogOnClose(bool merges) {
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, merges ? 0 : 1, nullptr);
    }

    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw SqliteError{result, sqlite3_errmsg(database_.get())};
    }

    void execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// True when it gave a row.
    bool step(sqlite3_stmt* statement) { return check(sqlite3_step(statement)) == SQLITE_ROW; }

    void bind(sqlite3_stmt* statement, int index, const std::string& text) {
        check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    static std::string column(sqlite3_stmt* row, int index) {
        const auto* text = sqlite3_column_text(row, index);
        return {text, text + sqlite3_column_bytes(row, index)};
    }

    std::string path_;
    Owned<sqlite3, sqlite3_close> database_;
    Statement put_;
    Statement erase_;
    Statement pageCount_;
    sqlite3_int64 pageBytes_ = 0;
};

SqliteStore::SqliteStore(const std::string& folder, OwnValues isOwn)
    : path_(folder + "/store.db"), isOwn_(std::move(isOwn)) {
    refuseForbidden(path_);
}

SqliteStore::~SqliteStore() = default;

SqliteStore::Values SqliteStore::load() {
    connection_.reset();
    if (!isThere(path_)) return {};
    try {
        connection_ = std::make_unique<Connection>(path_);
        return connection_->readAll(isOwn_);
    } catch (const SqliteError& error) {
        connection_.reset();
        if (!error.meansUnreadableFile()) throw Fatal("cannot open " + path_ + ": " + error.message);
        // Its mode may have changed since.
        refuseForbidden(path_);
        setAside(error.message);
        return {};
    }
}

void SqliteStore::setAside(const std::string& why) {
    // The companions go with their file, so none of their names may be taken either.
    const auto isFree = [](const std::string& name) {
        return !isThere(name) &&
               std::ranges::none_of(companionSuffixes, [&](const char* suffix) { return isThere(name + suffix); });
    };
    std::vector<const char*> suffixes;
    for (const char* suffix : companionSuffixes) {
        if (isThere(path_ + suffix)) suffixes.push_back(suffix);
    }
    suffixes.push_back("");
    std::string refuge;
    try {
        for (int number = 1; refuge.empty(); ++number) {
            const std::string name = path_ + ".unreadable-" + std::to_string(number);
            if (isFree(name) && moveTogether(path_, suffixes, name)) refuge = name;
        }
    } catch (const std::system_error& error) {
        throw Fatal("cannot read " + path_ + ", nor set it aside: " + error.code().message());
    }
    troubles_.push_back(
        {StoreTrouble::SetAside, "the saved game could not be read (" + why + ") and is kept as " + refuge});
}

bool SqliteStore::commit(const Changes& changes) {
    try {
        if (!connection_) connection_ = std::make_unique<Connection>(path_);
        try {
            connection_->write(changes);
        } catch (const SqliteError& error) {
            // The log grows with every commit until it is folded into the file, and may be all that lacks room.
            if (!error.mayMeanNoRoom() || !connection_->fold()) throw;
            connection_->write(changes);
        }
        failing_ = false;
    } catch (const SqliteError& error) {
        if (!failing_)
            troubles_.push_back({StoreTrouble::CannotSave, "cannot save to " + path_ + ": " + error.message});
        failing_ = true;
    }
    return !failing_;
}

void SqliteStore::settle() {
    if (connection_) connection_->fold();
}

}  // namespace dunmarrow::desktop
