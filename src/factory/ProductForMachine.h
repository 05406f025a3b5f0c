#pragma once
// One of the mission's products as a machine type sees it: the product id, the index of its record in the
// mission's store list and the machine level it needs. Ordered by that level.

class ProductForMachine {
  public:
    ProductForMachine() = default;
    ProductForMachine(int iDType, int indextInList, int levelMachineUnlock)
        : iDType(iDType), indextInList(indextInList), levelMachineUnlock(levelMachineUnlock) {}
    int iDType = 0;
    int indextInList = 0;
    int levelMachineUnlock = 1;
    int CompareTo(const ProductForMachine& other) const {
        return levelMachineUnlock - other.levelMachineUnlock;
    }
};
