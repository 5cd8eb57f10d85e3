#pragma once
#include <cstdint>
#include <functional>

// A watch on what SQLite reads from database files: while it lives, it is
// SQLite's default file layer, passing every call on to the one it wraps,
// and once armed it runs a step of the test right after a read, so that a
// test can change a file at a known point of a long read (a page behind the
// reading point). Files opened while it lived must be closed before it ends.
class LettureSorvegliate {
public:
    // After the next read of a main database file at an offset of `da` or
    // more, once the bytes are read: `poi` with the read's offset and length.
    using Passo = std::function<void(std::int64_t offset, int lunghezza)>;

    LettureSorvegliate();
    ~LettureSorvegliate();
    LettureSorvegliate(const LettureSorvegliate&) = delete;
    LettureSorvegliate& operator=(const LettureSorvegliate&) = delete;

    void dopoLaLettura(std::int64_t da, Passo poi);
    // Whether the armed step has run.
    bool eseguito() const;
};
