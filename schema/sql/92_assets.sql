-- Fixed assets.

-- The asset sheet, one asset line per row, loaded into the year's database outside the program: the
-- columns the code import reads, as texts. A site's sheet may carry columns of its own; nothing relies
-- on a key of it.
CREATE TABLE IF NOT EXISTS `0_Mega` (
  accounthead VARCHAR(255),
  location VARCHAR(255),
  UnitCode VARCHAR(255),
  UnitHospital VARCHAR(255),
  SiteCode VARCHAR(255),
  Site VARCHAR(255),
  DeptCode VARCHAR(255),
  Department VARCHAR(255),
  FloorCode VARCHAR(255),
  Floor VARCHAR(255),
  Room VARCHAR(255),
  AssetCategoryCode VARCHAR(255),
  AssetCategory VARCHAR(255),
  ClassCode VARCHAR(255),
  AssetClass VARCHAR(255),
  TypeCode VARCHAR(255),
  AssetType VARCHAR(255)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;
