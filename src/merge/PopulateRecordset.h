#pragma once
// Makes a record set's RecordCount exact: moves to the last record and back to the first.
class AccessRecordset;

// False when the record set cannot give a count; an empty set gives true with a count of 0.
// Leaves the record set on its first record.
bool PopulateRecordset(AccessRecordset& records);
