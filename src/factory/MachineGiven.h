#pragma once
// A machine that the mission places at its start: its type and the index of the type's record in the
// mission's machine list.

class MachineGiven {
  public:
    MachineGiven() = default;
    MachineGiven(int iDType, int indextInList) : iDType(iDType), indextInList(indextInList) {}
    int iDType = 0;
    int indextInList = 0;
};
