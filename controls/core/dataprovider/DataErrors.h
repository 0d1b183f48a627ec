#pragma once
#include <stdexcept>
#include <string>

// Errors of the data-provider framework and their fixed texts.

struct EVcLibException : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct EVcLibDataItems : EVcLibException {
  using EVcLibException::EVcLibException;
};
struct EVcLibDataContexts : EVcLibException {
  using EVcLibException::EVcLibException;
};
struct EVcLibDataConsumer : EVcLibException {
  using EVcLibException::EVcLibException;
};

// A property tree that cannot be read into objects, or a tree text that
// cannot be parsed.
struct EPropertyReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A class name that no class was registered under.
struct EDataClassNotFound : EPropertyReadError {
  using EPropertyReadError::EPropertyReadError;
};

namespace data_messages {

inline constexpr char kImplementationExists[] = "Implementation of that class already exists";
inline constexpr char kMissingClassName[] = "Missing ClassName property";
inline constexpr char kInvalidClassType[] = "Invalid class type";
inline constexpr char kExpectedCollection[] = "Expected collection";
inline constexpr char kItemCannotBeDeleted[] = "Item cannot be deleted";
inline constexpr char kContextNameExists[] = "A context with that name already exists";
inline constexpr char kContextWithoutOwner[] = "Cannot create a context without a context list owner";
inline constexpr char kProviderBeforeContext[] = "You must specify a provider before setting the context";
inline constexpr char kNoContexts[] = "Provider does not support contexts";
inline constexpr char kContextOfOtherProvider[] = "The specified context is not part of the same provider";
inline constexpr char kProviderBeforeItem[] = "You must specify a provider before setting the item";
inline constexpr char kItemNotFound[] = "Item not found in the selected context";
inline constexpr char kViewListOutOfSync[] = "ViewList out of sync";

// "List index out of bounds (<index>)".
std::string ListIndexOutOfBounds(int index);
// "Provider has no context named "<name>"".
std::string NoContextNamed(const std::string& name);
// "Class <name> not found".
std::string ClassNotFound(const std::string& name);
// "Property <name> does not exist".
std::string NoSuchProperty(const std::string& name);
// "Invalid value of property <name>", for a value of the wrong kind.
std::string InvalidPropertyValue(const std::string& name);

}  // namespace data_messages
