#pragma once
// One machine type of the factory (1 bakery, 2 barbecue, 3 fruit, 4 dairy): its names, its price, the
// products it can make and its breakdown threshold at each level (element level - 1).

#include <string>
#include <vector>

class MachineInfomation {
  public:
    MachineInfomation() = default;
    MachineInfomation(int IDMachine, std::string machineNameVie, std::string machineNameEng, int machineCost,
                      std::vector<int> listProductOfMachine, std::vector<int> listRationFail)
        : IDMachine(IDMachine),
          machineNameVie(std::move(machineNameVie)),
          machineNameEng(std::move(machineNameEng)),
          machineCost(machineCost),
          listProductOfMachine(std::move(listProductOfMachine)),
          listRationFail(std::move(listRationFail)) {}

    int IDMachine = 0;
    std::string machineNameVie;
    std::string machineNameEng;
    int machineCost = 0;
    std::vector<int> listProductOfMachine;
    std::vector<int> listRationFail;
};
