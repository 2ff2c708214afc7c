#pragma once

namespace dravelund {

class ISaveContent;
struct StorageData;

// Brings a record of version 1 or 2 up to the current one. Any other stays as it is.
void MigrateSave(StorageData& record, const ISaveContent& content);

} // namespace dravelund
