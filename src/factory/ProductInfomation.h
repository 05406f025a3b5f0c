#pragma once
// One product of the factory (ids 7 to 22): its recipe, the key of its name in the factory text table, the
// seconds of play it takes on a machine, its price in the store and at the supermarket, and the lowest
// machine level that may make it. The town's supermarket reads the same records.

#include <string>
#include <vector>

class ProductInfomation {
  public:
    ProductInfomation() = default;
    ProductInfomation(int IDProduct, std::vector<int> listIDMaterial, std::string productionName,
                      float productionTime, int productionCostShop, int productionCostMarket,
                      int levelMachineUnlock)
        : IDProduct(IDProduct),
          listIDMaterial(std::move(listIDMaterial)),
          productionName(std::move(productionName)),
          productionTime(productionTime),
          productionCostShop(productionCostShop),
          productionCostMarket(productionCostMarket),
          levelMachineUnlock(levelMachineUnlock) {}

    int IDProduct = 0;
    // The recipe: the number of material kinds (1 or 2), then material id and quantity of each kind.
    std::vector<int> listIDMaterial;
    std::string productionName;
    float productionTime = 0.0f;
    int productionCostShop = 0;
    int productionCostMarket = 0;
    int levelMachineUnlock = 1;

    int kinds() const { return listIDMaterial.empty() ? 0 : listIDMaterial[0]; }
    int materialId(int kind) const { return listIDMaterial.at(static_cast<size_t>(2 * kind + 1)); }
    int quantity(int kind) const { return listIDMaterial.at(static_cast<size_t>(2 * kind + 2)); }
};
