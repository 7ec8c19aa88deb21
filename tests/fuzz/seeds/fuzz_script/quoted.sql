insert into T values ('a;b', (1;2));
CREATE TRIGGER t AFTER INSERT ON T BEGIN update T set x = 1; END;
select 'it''s';