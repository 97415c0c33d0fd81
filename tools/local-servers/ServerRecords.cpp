#include "ServerRecords.h"

// Defined, not registered: the client's own classes of these names, once it has them, keep the
// registry's names.
namespace localservers {


}  // namespace localservers
