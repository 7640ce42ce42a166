#pragma once

#include <stdexcept>

namespace Engine {

/// Base of every error that the program raises itself.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something absent was used: an empty or dead `Ref`, a missing list, an unset callback.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// An argument is not acceptable, such as a duplicate key.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index or a range lies outside its collection.
class OutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

/// A lookup by key or by name found nothing.
class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// The operation does not fit the current state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// A value is not of the type that was asked for.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

/// A text or a byte sequence is malformed.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A content file is missing or malformed. The text names the file and the place in it.
class ContentError : public Error {
public:
    using Error::Error;
};

/// A file could not be read or written.
class IOError : public Error {
public:
    using Error::Error;
};

/// A stream ended in the middle of a value.
class EndOfStreamError : public IOError {
public:
    using IOError::IOError;
};

} // namespace Engine
