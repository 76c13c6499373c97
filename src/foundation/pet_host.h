#pragma once

// What the pet unlock record asks of the layers above it. The hub registers the host at start;
// without one the record reads no other record and nothing is saved.
namespace cardstead {

struct UserInfoData;
struct UserPetCollectionData;

class IPetHost {
 public:
  virtual ~IPetHost() = default;
  // The root record holding `record` when it is the one the hub holds (a copy has none).
  virtual UserInfoData* Root(const UserPetCollectionData& record) = 0;
  virtual void Save() = 0;
};

IPetHost* PetHost();
// Registers `host` (none to clear); answers the previous one.
IPetHost* SetPetHost(IPetHost* host);

}  // namespace cardstead
