// runtime/strings/build_sinks.hpp: the places StrBuild delivers a text to, each behind the same
// two calls, so that the joining code never asks where the text goes.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite::build {

// Bytes reserved beyond the text: the terminator and slack for 16-bit scans of the result.
constexpr uint32_t kRoomSlack = 24;

// Texts that a room in the scratch must not overlap, since they are read while it is filled.
class KeepList {
public:
    // Notes [text, text + size) when it lies in the scratch; other texts cannot meet a room there.
    void Add(const char* text, uint64_t size);
    bool Overlaps(const char* begin, const char* end) const;

private:
    static constexpr int kMost = 31 * 3 + 1;  // three texts per deferred operand, the buffer
    struct Span {
        const char* begin;
        const char* end;
    };
    Span spans_[kMost];
    int count_ = 0;
};

class Sink {
public:
    // Room for size bytes of text and kRoomSlack more.
    virtual char* Reserve(uint32_t size, const KeepList& keep) = 0;
    // Hands over the finished text (size bytes, then zeros); returns StrBuild's result.
    virtual uintptr_t Deliver(char* text, uint32_t size) = 0;

protected:
    ~Sink() = default;
};

// A new registered heap string; the variable's old value is released once it exists.
class VariableSink final : public Sink {
public:
    explicit VariableSink(uintptr_t oldValue) : oldValue_(oldValue) {}
    char* Reserve(uint32_t size, const KeepList& keep) override;
    uintptr_t Deliver(char* text, uint32_t size) override;

private:
    uintptr_t oldValue_;
};

// The new text of an array element; an empty result is the shared empty string.
class ElementSink final : public Sink {
public:
    explicit ElementSink(StrDesc* element) : element_(element) {}
    char* Reserve(uint32_t size, const KeepList& keep) override;
    uintptr_t Deliver(char* text, uint32_t size) override;

private:
    StrDesc* element_;
    char emptyRoom_[kRoomSlack];
};

// The element form's column variant: the new text takes the place of the column that element
// access cut out of this element last, the element's other bytes staying around it.
class ColumnSink final : public Sink {
public:
    explicit ColumnSink(StrDesc* element) : element_(element) {}
    char* Reserve(uint32_t size, const KeepList& keep) override;
    uintptr_t Deliver(char* text, uint32_t size) override;

private:
    StrDesc* element_;
    uint32_t before_ = 0;  // bytes of the new text ahead of the result: prefix and separators
};

// The forms whose text is working space: built in the scratch as a new temporary when it fits,
// else in a heap block freed after delivery (the result is then null).
class OutputSink : public Sink {
public:
    char* Reserve(uint32_t size, const KeepList& keep) final;
    uintptr_t Deliver(char* text, uint32_t size) final;

protected:
    ~OutputSink() = default;
    // Delivers the text; returns StrBuild's result, normally the text's address.
    virtual uintptr_t Put(char* text, uint32_t size) = 0;

private:
    void* transient_ = nullptr;
};

// The first min(size, capacity) bytes go into the caller's buffer; no terminator.
class BufferSink final : public OutputSink {
public:
    BufferSink(char* buffer, uint32_t capacity) : buffer_(buffer), capacity_(capacity) {}

private:
    uintptr_t Put(char* text, uint32_t size) override;
    char* buffer_;
    uint32_t capacity_;
};

// TargetWindow's text, 8-bit or 16-bit.
class WindowSink final : public OutputSink {
public:
    explicit WindowSink(bool wide) : wide_(wide) {}

private:
    uintptr_t Put(char* text, uint32_t size) override;
    bool wide_;
};

// Written to a file slot, named by the control word's field (slot + 1).
class FileSink final : public OutputSink {
public:
    FileSink(uint32_t field, bool wide) : field_(field), wide_(wide) {}

private:
    uintptr_t Put(char* text, uint32_t size) override;
    uint32_t field_;
    bool wide_;
};

// Standard output, then optionally a key from standard input, whose code is the result.
class ConsoleSink final : public OutputSink {
public:
    explicit ConsoleSink(bool waitForKey) : waitForKey_(waitForKey) {}

private:
    uintptr_t Put(char* text, uint32_t size) override;
    bool waitForKey_;
};

}  // namespace corvalite::build
