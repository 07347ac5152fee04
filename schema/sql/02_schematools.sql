-- The program's own tables: the maintenance login creates each of them when it is missing and adds
-- their later columns (schema/SchemaTools.cpp). A year database made here holds them as they stand
-- after that maintenance, so a maintenance login on it changes nothing. Character set latin1 as the
-- program has always created them; the purchase-order tables are InnoDB because the order is saved
-- header and lines in one transaction, the indoor bills InnoDB as always, the rest MyISAM.

-- A list of asset types with their code, class and category.
CREATE TABLE IF NOT EXISTS `FA_AssetType` (
  `AutoID` double(10,2) NOT NULL AUTO_INCREMENT,
  `AType` varchar(250) DEFAULT NULL,
  `Code` varchar(50) DEFAULT NULL,
  `Clas` varchar(50) DEFAULT NULL,
  `Catagory` varchar(50) DEFAULT NULL,
  `Dsable` int(2) DEFAULT 0,
  `Eby` varchar(50) DEFAULT NULL,
  `Edate` datetime DEFAULT NULL,
  KEY `AutoID` (`AutoID`)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- The cheque register; Narration came later.
CREATE TABLE IF NOT EXISTS ChqPrint (
  SrNo int(11) NOT NULL AUTO_INCREMENT,
  Dated datetime DEFAULT NULL,
  Title varchar(200) DEFAULT NULL,
  Amount float(10,0) NOT NULL,
  ChqFor varchar(200) DEFAULT NULL,
  ChqTo varchar(200) DEFAULT NULL,
  Crossing float(10,0) NOT NULL,
  ChqNo varchar(200) NOT NULL,
  Printed varchar(200) DEFAULT NULL,
  eby varchar(200) DEFAULT NULL,
  edate datetime DEFAULT NULL,
  dsable float(10,0) DEFAULT NULL,
  STATUS varchar(200) DEFAULT NULL,
  Narration varchar(200) DEFAULT NULL,
  PRIMARY KEY (ChqNo),
  KEY ID (SrNo)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset locations.
CREATE TABLE IF NOT EXISTS `0_Location` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  Location varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset account heads.
CREATE TABLE IF NOT EXISTS `0_AccountHead` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  AccountHead varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level AssetType: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `8_AssetType` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  TypeCode varchar(10) NOT NULL,
  AssetType varchar(100) NOT NULL,
  ClassCode varchar(10) NOT NULL,
  AssetClass varchar(100) NOT NULL,
  AssetCategoryCode varchar(10) NOT NULL,
  AssetCategory varchar(100) NOT NULL,
  RoomCode varchar(10) NOT NULL,
  RoomName varchar(100) NOT NULL,
  FloorCode varchar(10) NOT NULL,
  FloorName varchar(100) NOT NULL,
  DeptCode varchar(10) NOT NULL,
  Department varchar(100) NOT NULL,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level AssetClass: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `7_AssetClass` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  ClassCode varchar(10) NOT NULL,
  AssetClass varchar(100) NOT NULL,
  AssetCategoryCode varchar(10) NOT NULL,
  AssetCategory varchar(100) NOT NULL,
  RoomCode varchar(10) NOT NULL,
  RoomName varchar(100) NOT NULL,
  FloorCode varchar(10) NOT NULL,
  FloorName varchar(100) NOT NULL,
  DeptCode varchar(10) NOT NULL,
  Department varchar(100) NOT NULL,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level AssetCategory: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `6_AssetCategory` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  AssetCategoryCode varchar(10) NOT NULL,
  AssetCategory varchar(100) NOT NULL,
  RoomCode varchar(10) NOT NULL,
  RoomName varchar(100) NOT NULL,
  FloorCode varchar(10) NOT NULL,
  FloorName varchar(100) NOT NULL,
  DeptCode varchar(10) NOT NULL,
  Department varchar(100) NOT NULL,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level Room: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `5_Room` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  RoomCode varchar(10) NOT NULL,
  RoomName varchar(100) NOT NULL,
  FloorCode varchar(10) NOT NULL,
  FloorName varchar(100) NOT NULL,
  DeptCode varchar(10) NOT NULL,
  Department varchar(100) NOT NULL,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level Floor: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `4_Floor` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  FloorCode varchar(10) NOT NULL,
  FloorName varchar(100) NOT NULL,
  DeptCode varchar(10) NOT NULL,
  Department varchar(100) NOT NULL,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level Depts: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `3_Depts` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  DeptCode varchar(10) NOT NULL,
  Department varchar(100) NOT NULL,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level sites: its own code and name, then those of every level above it.
CREATE TABLE IF NOT EXISTS `2_sites` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  SiteCode varchar(10) NOT NULL,
  Site varchar(100) NOT NULL,
  UnitCode varchar(10) NOT NULL,
  UnitHospital varchar(100) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- Asset code level UNIT, the top of the tree.
CREATE TABLE IF NOT EXISTS `1_UNIT` (
  AID int(11) NOT NULL AUTO_INCREMENT,
  UnitCode varchar(50) NOT NULL,
  UnitHospital varchar(50) NOT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- The purchase order header; the columns after PHONE came later.
CREATE TABLE IF NOT EXISTS PurOrdMain (
  BillNo double(11,0) NOT NULL DEFAULT 0,
  DAT datetime DEFAULT NULL,
  TRANS varchar(150) DEFAULT NULL,
  BLTYPE varchar(150) DEFAULT NULL,
  CLNT varchar(255) DEFAULT NULL,
  DIST varchar(150) DEFAULT NULL,
  TEH varchar(150) DEFAULT NULL,
  PRVBAL double(11,0) DEFAULT NULL,
  WITHbill double(11,0) DEFAULT NULL,
  TOTALBILL double(11,0) DEFAULT NULL,
  DISCOUT double(11,0) DEFAULT NULL,
  FREIGHT double(11,0) DEFAULT NULL,
  NETBILL double(11,0) DEFAULT NULL,
  CASH double(11,2) DEFAULT NULL,
  CREDIT double(11,2) DEFAULT NULL,
  EBY varchar(150) DEFAULT NULL,
  EDATE datetime DEFAULT NULL,
  Remarks varchar(255) DEFAULT NULL,
  Dated datetime DEFAULT NULL,
  SupBillNo varchar(200) DEFAULT NULL,
  Vehicle varchar(200) DEFAULT NULL,
  Driver varchar(200) DEFAULT NULL,
  Coments varchar(2000) DEFAULT NULL,
  Subject varchar(2000) DEFAULT NULL,
  NTNCNIC varchar(200) DEFAULT NULL,
  PHONE varchar(200) DEFAULT NULL,
  VehicleNo varchar(200) DEFAULT NULL,
  PO varchar(200) DEFAULT NULL,
  PerchiNo varchar(200) DEFAULT NULL,
  Godown varchar(200) DEFAULT NULL,
  NetBillRMB double(10,2) DEFAULT NULL,
  ContactPerson varchar(200) DEFAULT NULL,
  CellNo varchar(200) DEFAULT NULL,
  TermsCond varchar(5000) DEFAULT NULL,
  Addres varchar(200) DEFAULT NULL,
  PRIMARY KEY (BillNo),
  KEY CLNT (CLNT)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- The purchase order lines; the columns after PricePerUnit came later.
CREATE TABLE IF NOT EXISTS PurOrdDetail (
  MBillNo double(11,0) DEFAULT NULL,
  SrNo double(11,0) DEFAULT NULL,
  Descr varchar(255) DEFAULT NULL,
  Stock double DEFAULT NULL,
  SalePrice double DEFAULT NULL,
  Qty double DEFAULT NULL,
  Unt varchar(20) DEFAULT NULL,
  Amount double DEFAULT NULL,
  PurpRICE double(10,2) DEFAULT NULL,
  PricePerUnit double(10,2) DEFAULT NULL,
  Godown varchar(200) DEFAULT NULL,
  ItemID double(10,2) DEFAULT NULL,
  BarCode varchar(200) DEFAULT NULL,
  Catagory varchar(200) DEFAULT NULL,
  BRAND varchar(200) DEFAULT NULL,
  Model varchar(200) DEFAULT NULL,
  Distributor varchar(200) DEFAULT NULL,
  PriceRMB int(10) DEFAULT NULL,
  KEY MBillNo (MBillNo),
  KEY Descr (Descr)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- The free-treatment assessment; the columns after EdateAppr came later. MyISAM: it is saved as one
-- row without a transaction, and InnoDB cannot hold this many latin1 varchar(200) columns in a row.
CREATE TABLE IF NOT EXISTS Patient_FREE (
  AID int(11) NOT NULL AUTO_INCREMENT,
  PatCatagory varchar(200) DEFAULT NULL,
  Status varchar(200) DEFAULT NULL,
  PatName varchar(200) DEFAULT NULL,
  PatCity varchar(200) DEFAULT NULL,
  Address varchar(200) DEFAULT NULL,
  Gender varchar(200) DEFAULT NULL,
  PatCNIC varchar(200) DEFAULT NULL,
  ContactPhone varchar(200) DEFAULT NULL,
  ContactCNIC varchar(200) DEFAULT NULL,
  ContactPerson varchar(200) DEFAULT NULL,
  MedicalDiagnosis varchar(200) DEFAULT NULL,
  MedicalCellNo varchar(200) DEFAULT NULL,
  MedicalConsultantName varchar(200) DEFAULT NULL,
  MedicalCurrentCondition varchar(200) DEFAULT NULL,
  PreviousMedicalHistory varchar(200) DEFAULT NULL,
  FamilyHusbCell varchar(200) DEFAULT NULL,
  FamilyHusbankWife varchar(200) DEFAULT NULL,
  SpouseContract varchar(200) DEFAULT NULL,
  SpouseNatureofWork varchar(200) DEFAULT NULL,
  SpouseDatedEmployed varchar(200) DEFAULT NULL,
  SpouseEmployerName varchar(200) DEFAULT NULL,
  SpouseJob varchar(200) DEFAULT NULL,
  SpouseIncome varchar(200) DEFAULT NULL,
  LoanFor varchar(200) DEFAULT NULL,
  LoanPayable varchar(200) DEFAULT NULL,
  LoanReceivable varchar(200) DEFAULT NULL,
  FamilyMembersTotal varchar(200) DEFAULT NULL,
  ExpOthers varchar(200) DEFAULT NULL,
  ExpFood varchar(200) DEFAULT NULL,
  ExpEducation varchar(200) DEFAULT NULL,
  ExpPhone varchar(200) DEFAULT NULL,
  ExpWater varchar(200) DEFAULT NULL,
  ExpGas varchar(200) DEFAULT NULL,
  ExpElectricity varchar(200) DEFAULT NULL,
  ExpRent varchar(200) DEFAULT NULL,
  SpouseCash varchar(200) DEFAULT NULL,
  SelfCash varchar(200) DEFAULT NULL,
  SpouseJewOhters varchar(200) DEFAULT NULL,
  SpouseJewallarySilver varchar(200) DEFAULT NULL,
  SpouseJewallaryGold varchar(200) DEFAULT NULL,
  SelfJewOhters varchar(200) DEFAULT NULL,
  SelfJewallarySilver varchar(200) DEFAULT NULL,
  SelfJewallaryGold varchar(200) DEFAULT NULL,
  Vehicle varchar(200) DEFAULT NULL,
  SpousePropertyOthers varchar(200) DEFAULT NULL,
  SpousePropertyAgriculture varchar(200) DEFAULT NULL,
  SpousePropertyShop varchar(200) DEFAULT NULL,
  SpousePropertyHouse varchar(200) DEFAULT NULL,
  SpousePropertyPlot varchar(200) DEFAULT NULL,
  SelfPropertyOthers varchar(200) DEFAULT NULL,
  SelfPropertyAgriculture varchar(200) DEFAULT NULL,
  SelfPropertyShop varchar(200) DEFAULT NULL,
  SelfPropertyHouse varchar(200) DEFAULT NULL,
  SelfPropertyPlot varchar(200) DEFAULT NULL,
  IncomeNature varchar(200) DEFAULT NULL,
  IncomeSource varchar(200) DEFAULT NULL,
  IncomeOther varchar(200) DEFAULT NULL,
  IncomeDaughter4 varchar(200) DEFAULT NULL,
  IncomeDaughter3 varchar(200) DEFAULT NULL,
  IncomeDaughter2 varchar(200) DEFAULT NULL,
  IncomeDaughter1 varchar(200) DEFAULT NULL,
  IncomeSon4 varchar(200) DEFAULT NULL,
  IncomeSon3 varchar(200) DEFAULT NULL,
  IncomeSon2 varchar(200) DEFAULT NULL,
  IncomeSon1 varchar(200) DEFAULT NULL,
  IncomeSister4 varchar(200) DEFAULT NULL,
  IncomeSister3 varchar(200) DEFAULT NULL,
  IncomeSister2 varchar(200) DEFAULT NULL,
  IncomeSister1 varchar(200) DEFAULT NULL,
  IncomeBrother4 varchar(200) DEFAULT NULL,
  IncomeBrother3 varchar(200) DEFAULT NULL,
  IncomeBrother2 varchar(200) DEFAULT NULL,
  IncomeBrother1 varchar(200) DEFAULT NULL,
  SelfContract varchar(200) DEFAULT NULL,
  SelfNatureofWork varchar(200) DEFAULT NULL,
  SelfDatedEmployed varchar(200) DEFAULT NULL,
  SelfEmployerName varchar(200) DEFAULT NULL,
  SelfJob varchar(200) DEFAULT NULL,
  SelfIncome varchar(200) DEFAULT NULL,
  SonsMarried varchar(200) DEFAULT NULL,
  Daughters varchar(200) DEFAULT NULL,
  Sons varchar(200) DEFAULT NULL,
  Sisters varchar(200) DEFAULT NULL,
  Brothers varchar(200) DEFAULT NULL,
  Dsable double DEFAULT 0,
  Eby varchar(50) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  EbyMed varchar(50) DEFAULT NULL,
  EdateMed datetime DEFAULT NULL,
  EbyAppr varchar(50) DEFAULT NULL,
  EdateAppr datetime DEFAULT NULL,
  ValueAgricultrure varchar(200) DEFAULT NULL,
  ValueHouse varchar(200) DEFAULT NULL,
  ValueOther varchar(200) DEFAULT NULL,
  ValuePlot varchar(200) DEFAULT NULL,
  ValueShop varchar(200) DEFAULT NULL,
  HusbandWifeName varchar(200) DEFAULT NULL,
  TavkStaff varchar(200) DEFAULT NULL,
  RegNo varchar(200) DEFAULT NULL,
  Designation varchar(200) DEFAULT NULL,
  DateStaff varchar(200) DEFAULT NULL,
  Reference varchar(200) DEFAULT NULL,
  KEY ID (AID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;

-- The indoor bill.
CREATE TABLE IF NOT EXISTS Pat_Bill_Mstr (
  BlNo int(11) NOT NULL AUTO_INCREMENT,
  HisNo double DEFAULT NULL,
  Nam varchar(100) DEFAULT NULL,
  Blk varchar(100) DEFAULT NULL,
  Bed varchar(100) DEFAULT NULL,
  Wrd varchar(100) DEFAULT NULL,
  AdmOn datetime DEFAULT NULL,
  DysOcp int(11) DEFAULT NULL,
  DisOn datetime DEFAULT NULL,
  Cnslt varchar(100) DEFAULT NULL,
  Nrs varchar(100) DEFAULT NULL,
  Stus varchar(100) DEFAULT NULL,
  Descr varchar(100) DEFAULT NULL,
  TtlAmnt double DEFAULT NULL,
  Eby varchar(100) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  PRIMARY KEY (BlNo)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- The lines of an indoor bill: one bill holds no two lines with the same description.
CREATE TABLE IF NOT EXISTS pat_bill_Detail (
  BlMstID double NOT NULL,
  SrNo int(11) DEFAULT NULL,
  SrvID int(11) DEFAULT NULL,
  BlDescr varchar(200) NOT NULL,
  Amnt double DEFAULT NULL,
  dct varchar(100) DEFAULT NULL,
  Descr varchar(200) DEFAULT NULL,
  Eby varchar(100) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  PRIMARY KEY (BlMstID, BlDescr)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- A register of voucher serial numbers.
CREATE TABLE IF NOT EXISTS ac_led_master_serail (
  VoucherID int(10) NOT NULL AUTO_INCREMENT,
  VoucherFor varchar(200) DEFAULT NULL,
  Eby varchar(200) DEFAULT NULL,
  Edate datetime DEFAULT NULL,
  PRIMARY KEY (VoucherID)
) ENGINE=MyISAM DEFAULT CHARSET=latin1;
